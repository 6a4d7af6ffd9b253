/*
 * Checks the table that holds a school's records and the header block in front of them. school_of
 * returns plain records, not a table, so that a test can enlarge or compare them before handing
 * them over. A refused write is judged from three sides: its return value, the alarm raised, and
 * the records or changed mark left as they were. The header tests then follow how missing header
 * records are supplied and how counts and the week are derived from the rest.
 */
#include "records/table/record_table.h"

#include "data_format/code_page.h"
#include "data_format/lesson.h"
#include "records/header/header_block.h"
#include "records/header/week_grid.h"
#include "support/record_text.h"

#include <gmock/gmock.h>

namespace kadro::records {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int first = header_record_count;

std::vector<DataRecord> school_of(std::initializer_list<std::string_view> lines) {
    return header_block_complete(records_of(lines), "zoKadro/13.2 ");
}

// Keeps the alarm texts in the order raised and drops the number that comes with them. Tests
// declare it before the table, so it outlives the pointer the table is given.
struct RecordedAlarms : TableAlarms {
    void table_misuse(std::string_view text, int) override { heard.emplace_back(text); }
    void table_full() override { heard.emplace_back("full"); }

    std::vector<std::string> heard;
};

TEST(RecordTable, RefusesWritesThatBreakTheOrderOfTheFile) {
    RecordedAlarms alarms;
    RecordTable data(FileLetter::data, &alarms);
    data.assign(school_of({}));

    // Position 9 lies among the A records and 11 behind them. In a school without entities, first
    // is one past the last record, so TABAUS cannot write there.
    EXPECT_EQ(data.TABAUS(DataRecord("B1"), 9), WriteResult::refused);
    EXPECT_EQ(data.TABAUS(DataRecord("A9"), 11), WriteResult::refused);
    EXPECT_EQ(data.TABAUS(DataRecord("K0"), first), WriteResult::refused);
    data.records_delete(0);

    // Five alarms for four refusals: the write past the end raises two, the position and the
    // record count.
    EXPECT_THAT(alarms.heard, ElementsAre("kein A-Satz. rnr =", "A-Satz auf rnr =", "TABAUS: rnr =",
                                          "TABAUS: ZOSANZS =", "A0-Satz löschen ?"_cp));
    EXPECT_THAT(data.records(), ElementsAreArray(school_of({})));
    // Position 10 is the last that takes an A record, next to the 11 refused above.
    EXPECT_EQ(data.TABAUS(DataRecord("A9"), 10), WriteResult::changed);
}

TEST(RecordTable, StopsGrowingWhereMainMenuTwoCouldNotFollow) {
    RecordedAlarms alarms;
    RecordTable data(FileLetter::data, &alarms);
    std::vector records = school_of({"U01"});
    // The filling PL records belong to lesson 1, so the lesson reaches to the end of the table
    // with one record of room left.
    records.resize(max_record_count - 1, DataRecord("PL"));
    data.assign(records);
    std::vector lesson = data.entity_read(first);
    lesson.front().set(lesson_head::periods, "9");
    lesson.resize(lesson.size() + 2, DataRecord("PL"));

    // Two more records would pass the maximum by one. The write is refused as a whole, so the new
    // period count in the head is not stored either.
    EXPECT_FALSE(data.entity_write(first, lesson));

    EXPECT_FALSE(data.changed());
    EXPECT_THAT(alarms.heard, ElementsAre("full"));
    // A single record still fits and brings the table exactly to its maximum.
    EXPECT_TRUE(data.record_insert(data.count(), DataRecord("PL")));
}

// A flag, a field written with the text it already holds, and a header stamp leave the table
// unchanged. Writing a real change keeps the flag that was set before.
TEST(RecordTable, OnlyAlteredTextCountsAsAChange) {
    RecordTable data(school_of({"K05A"}));
    data.flag_set(first, RecordFlag::marked);
    data.field_write(first, entity_head::key, "5A");
    header_stamp(data, module_request::position, module_request::hand_over, '1');
    EXPECT_FALSE(data.changed());

    data.field_write(first, entity_head::name, "Quinto");
    EXPECT_TRUE(data.changed());
    EXPECT_TRUE(has_flag(data[first], RecordFlag::marked));
}

TEST(RecordTable, FindsByStepsInBothDirections) {
    const RecordTable data(school_of({"K05A", "K1", "K0=", "K05B", "K1", "TXnota", "L0ANA"}));

    // Step 0 may return the start itself, while 1 and -1 begin beside it. The separator K0= counts
    // as a step unless it is skipped, so -2 from 5B passes it and reaches 5A.
    EXPECT_EQ(data.record_find("K0", 0, first), first);
    EXPECT_EQ(data.record_find("K0", 1, first), first + 2);
    EXPECT_EQ(data.record_find("K0", 1, first, {.skip_separators = true}), first + 3);
    EXPECT_EQ(data.record_find("K0", -2, first + 3), first);
    EXPECT_EQ(data.record_find("K0", -1, first), no_record);
    // The TX record belongs to 5B, so a search held within 5A must not reach it. From the K1 of 5B
    // it is found.
    EXPECT_EQ(data.record_find("TX", 0, first, {.within_entity = true}), no_record);
    EXPECT_EQ(data.entity_record_find(first + 4, "TX"), first + 5);
    EXPECT_EQ(data.entity_record_find(first + 3, "L0"), no_record);
    EXPECT_EQ(data.record_type_count(ElementKind::school_class), 2);
}

TEST(RecordTable, ComparesKeysInThreeWays) {
    struct Case {
        std::string_view pattern, text;
        Compare compare;
        bool matches;
    };
    // Padding at the end of a key is ignored. The star is an ordinary character in an exact
    // comparison, and a question mark needs a character that is not blank. Ignoring case also
    // covers accented letters of the code page.
    for (const auto& [pattern, text, compare, matches] : {
             Case{"AB", "AB   ", Compare::exact, true},
             Case{"AB*", "ABCDE", Compare::exact, false},
             Case{"AB*", "AB   ", Compare::wildcards, true},
             Case{"A?C", "ABC  ", Compare::wildcards, true},
             Case{"A?C", "A C  ", Compare::wildcards, false},
             Case{"abc", "ABC  ", Compare::wildcards, false},
             Case{"fís"_cp, "FÍS  "_cp, Compare::wildcards_any_case, true},
         })
        EXPECT_EQ(key_matches(pattern, text, compare), matches) << pattern << " in " << text;
}

TEST(RecordTable, KeysAreFoundAfterEveryKindOfEdit) {
    RecordTable data(school_of({"K05B", "K05A", "U012  !", "U0 7"}));
    // Looked up before the edits, so that a position remembered from here would give a wrong
    // answer below.
    ASSERT_EQ(data.element_find(ElementKind::school_class, "5A"), first + 1);
    ASSERT_EQ(data.element_find(ElementKind::lesson, "12"), first + 2);

    data.record_insert(first + 1, DataRecord("K1"));
    EXPECT_EQ(data.element_find(ElementKind::school_class, "5A"), first + 2);
    data.field_write(first, entity_head::key, "4C");
    EXPECT_EQ(data.element_find(ElementKind::school_class, "4C"), first);
    EXPECT_EQ(data.element_find(ElementKind::school_class, "5B"), no_record);
    data.entity_delete(first);
    // Deleting 4C takes its K1 record along: two records go, and lesson 12 moves from first + 3 to
    // first + 1.
    EXPECT_EQ(data.element_find(ElementKind::lesson, "12"), first + 1);
    // There are no rooms, so the end of their region is the place where the first one would go.
    EXPECT_EQ(data.region_end(ElementKind::room), first + 1) << "before the lessons";
    // The highest number, not the last in the file, which is 7.
    EXPECT_EQ(data.entity_number_max(ElementKind::lesson), 12);
}

TEST(HeaderBlock, KeepsTheFilesOwnRecordsAndSuppliesTheRest) {
    const std::vector block = school_of({"A0Vardin", "B1999", "D0stray", "DCirl", "K05A"});

    ASSERT_EQ(block.size(), 42u);
    EXPECT_EQ(block[0], DataRecord("A0Vardin"));
    EXPECT_EQ(block[school_totals::position], DataRecord("B1999"));
    EXPECT_EQ(block[week_settings::position], DataRecord("B3060600 33333"));
    // D0 is no header type, so it is kept as the first record behind the header.
    EXPECT_EQ(block[first], DataRecord("D0stray"));
    EXPECT_EQ(country_variant_read(RecordTable(block)), Country::ireland);
}

TEST(HeaderBlock, CountsTheElementsAndThePeriodsOfTheWeek) {
    RecordTable data(school_of({"B30208", "B511     00", "C11 5 6 8 2 4", "C22 4 0 0", "K05A",
                                "K0=", "L0ANA", "L0RUI", "U01"}));
    const WeekGrid week = week_grid_load(data);

    header_counts_store(data, week);

    EXPECT_EQ(week.at(1, 4), (WeekCell{DayPart::morning, true}));
    // The second day's C2 record starts its morning at period 2.
    EXPECT_EQ(week.part(2, 1), DayPart::none);
    EXPECT_EQ(week.day_part_period(Bound::first, DayPart::afternoon, 1), 6);
    // Day 1 has periods 1 to 8 and day 2 has 2 to 4, which makes the 11 at the front. One class,
    // two teachers and one lesson follow; the separator is not counted.
    EXPECT_EQ(data[school_totals::position], DataRecord("B111   0  1  2  0   1"));
    // The 3 added at the end is the afternoon of day 1, periods 6 to 8.
    EXPECT_EQ(data[week_settings::position], DataRecord("B302083"));
    EXPECT_EQ(data[optimisation_settings::position], DataRecord("B511 4"));
}

TEST(HeaderBlock, BoundsTheWeek) {
    const RecordTable data(school_of({"B30930"}));
    // 9 days and 30 periods are cut to 7 and 24, which bounds the week at 168 periods.
    EXPECT_EQ(school_settings_read(data).days, 7);
    EXPECT_EQ(week_grid_load(data).week_periods_count(), 7 * 24);
}

}  // namespace
}  // namespace kadro::records
