/*
 * Checks queries, flags, placements, repairs, order checks and clean-up on small schools written
 * out as text lines. school_of puts a complete header in front of the lines, so tests name a
 * record by its distance from first, and entities_of drops the header again before whole results
 * are compared. Flags and day counts are derived from the records by a rebuild, so a test that
 * edits a record must rebuild before it looks at them again. Inserting or deleting a record shifts
 * those behind it, which decides the order of some calls.
 */
#include "data_format/lesson.h"
#include "framework/calendar/day_set_table.h"
#include "records/header/header_block.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/lessons/record_flags.h"
#include "records/validation/clean_up.h"
#include "records/validation/lesson_checks.h"
#include "records/validation/record_order.h"
#include "support/record_text.h"

#include <gmock/gmock.h>

namespace kadro::records {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Lines = std::initializer_list<std::string_view>;

constexpr int first = header_record_count;

// A line of a header type, such as the C9 line used below, takes its place inside the header and
// does not count in the distance from first.
RecordTable school_of(Lines lines) {
    return RecordTable(header_block_complete(records_of(lines), ""));
}

std::vector<DataRecord> entities_of(const RecordTable& data) {
    return {data.records().begin() + first, data.records().end()};
}

std::vector<std::string> keys_of(const KeyList& keys) {
    return {keys.begin(), keys.end()};
}

std::vector<int> messages_of(const Remarks& remarks) {
    std::vector<int> messages;
    for (const Remark& remark : remarks)
        messages.push_back(remark.message);
    return messages;
}

TEST(LessonQueries, ATeacherTeachesTheClassLinesOfHisRange) {
    const RecordTable data = school_of(
        {"U01", "U1 125A   ANA  MAT", "U1   5B", "U1 335C   RUI  POR", "U1        ?1   EDF"});

    // The digits after U1 limit a teacher to class lines of the lesson. ANA's 1 and 2 give 5A and
    // 5B, while ?1 has no digits and so gets all three classes.
    EXPECT_THAT(keys_of(klsuch(data, first + 1)), ElementsAre("5A   ", "5B   "));
    EXPECT_EQ(klsuch(data, first + 4).key_list_count(), 3);
    EXPECT_THAT(keys_of(lesuch(data, "5C", "", first)), ElementsAre("RUI  ", "?1   "));
    EXPECT_THAT(keys_of(fasuch(data, "5B", "?", first)), ElementsAre("EDF  "));
    EXPECT_EQ(lesson_line_count(data, first + 2, ElementKind::teacher), 3);
    EXPECT_EQ(lesson_class_line_number(data, "5C", first), 3);
}

TEST(LessonQueries, TheClassesOfALessonCountItsLinesOfEitherCase) {
    const RecordTable data = school_of({"U01", "U1 125A   ANA  MAT", "u1   5B", "U1   5C"});
    EXPECT_THAT(keys_of(klsuch(data, first)), ElementsAre("5A   ", "5B   ", "5C   "));
    EXPECT_THAT(keys_of(klsuch(data, first + 1)), ElementsAre("5A   ", "5B   "));
}

TEST(LessonQueries, QualifiedTeachersComeOneAfterAnother) {
    const RecordTable data =
        school_of({"F0MAT", "F1                  CIE", "L0ANA", "L3POR           MA*  5 6", "L0EVA",
                   "L3MAT  7", "L0RUI", "L3CIE"});

    // ANA qualifies for MAT through the pattern MA*, limited to 5 and 6. The search then passes
    // over EVA, whose MAT starts at 7, and reaches RUI through CIE, which the F1 record of MAT
    // names. For 12 the open-ended 7 lets EVA in and ANA's limit keeps her out.
    EXPECT_EQ(qualified_teacher_next(data, first, 0, 5), first + 2);
    EXPECT_EQ(qualified_teacher_next(data, first, first + 2, 5), first + 6);
    EXPECT_EQ(qualified_teacher_next(data, first, 0, 12), first + 4);
    EXPECT_EQ(qualified_teacher_next(data, first, first + 6, 0), no_record);
}

TEST(RecordFlags, LessonsFollowTheOptionsOfTheirElementsBothWays) {
    RecordTable data = school_of(
        {"K05A", "K1I", "R0GIN", "R1X", "U01", "U1   5A", "U02", "U1   5B                  GIN"});
    DaySetTable day_sets;
    // Set by hand before the rebuild, to show that the rebuild replaces the derived flags but
    // leaves this one alone.
    data.flag_set(first + 4, RecordFlag::marked);

    record_flags_rebuild(data, day_sets);
    EXPECT_TRUE(has_flag(data[first + 4], RecordFlag::excluded));
    EXPECT_FALSE(has_flag(data[first + 6], RecordFlag::excluded));
    EXPECT_TRUE(has_flag(data[first + 6], RecordFlag::fixed));

    data.field_write(first + 1, element_data::options, "");
    record_flags_rebuild(data, day_sets);
    EXPECT_FALSE(element_excluded_get(data, ElementKind::school_class, "5A"));
    EXPECT_FALSE(has_flag(data[first + 4], RecordFlag::excluded));
    EXPECT_TRUE(has_flag(data[first + 4], RecordFlag::marked));
}

TEST(RecordFlags, ALessonIsValidWhereItsOwnDatesAndItsClassesMeet) {
    RecordTable data = school_of({"C9260901270830", "K05A", "K2             11020331", "U01",
                                  "U4           09151218", "U1   5A"});
    DaySetTable day_sets{SchoolCalendar(data.records())};

    record_flags_rebuild(data, day_sets);
    EXPECT_TRUE(has_flag(data[first + 2], RecordFlag::dated));
    // The class starts at 1102 and the lesson ends at 1218, so the later start and the earlier end
    // remain. The result is kept in the count of the class line.
    EXPECT_EQ(data[first + 4].count, day_sets.day_set_from_dates("1102", "1218"));

    // Without the K2 record the lesson's own dates stand alone. The class line has moved up from
    // first + 4 to first + 3.
    data.records_delete(first + 1);
    record_flags_rebuild(data, day_sets);
    EXPECT_EQ(data[first + 3].count, day_sets.day_set_from_dates("0915", "1218"));
}

TEST(Placements, TakeOneSlotForEachPeriodAndRoom) {
    RecordTable data = school_of({"U01    4", "U1   5A   ANA  MAT  R1",
                                  "U1        RUI  POR       R2", "PL", "Z1111", "U02"});
    // Unpacking works from a line inside the lesson as well as from its head.
    PlacementTable table = *lesson_placements_unpack(data, first + 1);
    table.placements[0] = {1, 1, PlacementMark::fixed, {"R1", "R2"}};
    table.placements[1] = {2, 3, PlacementMark::none, {"R1", "R9"}};

    ASSERT_TRUE(lesson_placements_pack(data, first, table));

    // Four periods in two rooms need 8 slots, and at three slots a record that makes three PL
    // records. The first placement fills two slots and sets an X for both; the second spills its
    // room R9 into the next record. Added records go behind the Z1 record, which keeps its place.
    EXPECT_THAT(
        data.entity(first).subspan(3),
        ElementsAreArray(records_of({"PL101R1   101R2   203R1   XX", "Z1111", "PL203R9", "PL"})));
    EXPECT_EQ(data[first].count, 2);

    // Cleared so that the next check sees just the second pack: writing back what was unpacked
    // must not count as a change.
    data.changed_set(false);
    ASSERT_TRUE(lesson_placements_pack(data, first, *lesson_placements_unpack(data, first)));
    EXPECT_FALSE(data.changed());

    // With one period left, the placement at 203 goes and two slots fit in a single PL record.
    data.field_write(first, lesson_head::periods, "1");
    ASSERT_TRUE(lesson_placements_pack(data, first, *lesson_placements_unpack(data, first)));
    EXPECT_THAT(data.entity(first).subspan(3),
                ElementsAreArray(records_of({"PL101R1   101R2           XX", "Z1111"})));
}

TEST(Placements, TheCheckAddsTheRecordsThatAreMissing) {
    RecordTable data =
        school_of({"U01    4", "U1   5A   ANA  MAT  R1", "U1   5B             .    R2", "PL101R1",
                   "Z1111", "U02    1", "U1   5A"});

    // The later lesson goes first, because the two records added to lesson 1 would push it from
    // first + 5 to first + 7.
    placements_check(data, first + 5);
    placements_check(data, first);

    std::string types;
    for (const DataRecord& record : entities_of(data))
        types += record.type();
    EXPECT_EQ(types, "U0U1U1PLPLPLZ1U0U1PL");
}

// These cases are put right without a remark. For example, a lone range start 2 becomes 22, blank
// U1 and U2 lines go, and an alternative room is dropped when the lesson already uses that room on
// another line.
TEST(LessonChecks, RepairWhatHasOneReading) {
    struct Case {
        Lines before, after;
    };
    for (const auto& [before, after] : {
             Case{{"U01    4 2"}, {"U01    4     11"}},
             Case{{"U01    4     21"}, {"U01    4     22"}},
             Case{{"U01    3       X"}, {"U01    3 3     X"}},
             Case{{"U01", "U1 2      ANA  MAT", "U1", "U2"}, {"U01", "U1 22     ANA  MAT"}},
             Case{{"U01", "U1   5A             LAB  S1", "U1   5B             S1   LAB"},
                  {"U01", "U1   5A             LAB", "U1   5B             S1"}},
         }) {
        RecordTable data = school_of(before);
        EXPECT_THAT(lesson_checks(data, first, {}), IsEmpty());
        EXPECT_EQ(entities_of(data), records_of(after));
    }
}

TEST(LessonChecks, ReportTheRest) {
    struct Case {
        Lines lesson;
        std::vector<int> messages;
    };
    for (const auto& [lesson, messages] : {
             // Compare the repaired head with 4 and 2: here the 3 exceeds the 2 periods, so it is
             // reported.
             Case{{"U01    2 3"}, {1125}},
             Case{{"U01", "U1   5A   ANA", "U1   5A   ANA  MAT"}, {1126, 1127, 1121, 1122}},
             Case{{"U01               N", "U1   5A   ANA", "U1   5A"}, {}},
             Case{{"U01", "U1   5A                  S1", "U1   5B             S1"}, {1123}},
             Case{{"U01    4   2", "U1   5A   ANA  MAT  LAB", "U225"}, {1128, 1124}},
         }) {
        RecordTable data = school_of(lesson);
        // Inserted in front of the lesson, so that LAB exists as a room; the lesson's head moves
        // to first + 2.
        data.records_insert(first, records_of({"R0LAB", "R1       420"}));
        const LessonCheckOptions all{.warn_of_missing_rooms = true, .room_capacities = true};
        EXPECT_EQ(messages_of(lesson_checks(data, first + 2, all)), messages) << *lesson.begin();
    }
}

TEST(LessonChecks, AnAlternativeRoomIsAnotherRoomAtTheSameSite) {
    const RecordTable data = school_of({"R0A                      A", "R1",  //
                                        "R0B                      A", "R1      1",
                                        "R0C                      A", "R1      9"});
    // A names itself. B names A but has site 1 against A's blank. C's 9 also differs from the
    // blank, yet draws no remark.
    EXPECT_THAT(messages_of(alternative_room_check(data, first)), ElementsAre(1116));
    EXPECT_THAT(messages_of(alternative_room_check(data, first + 2)), ElementsAre(1148));
    EXPECT_THAT(alternative_room_check(data, first + 4), IsEmpty());
}

// The checker carries state from record to record, so they must be fed in file order. U1 has no U0
// before it, and K05B reopens the classes after a teacher has begun. The K1 after the separator
// K0= is accepted.
TEST(RecordOrder, TellsSecondRegionsAndOrphans) {
    RecordOrder order;
    std::vector<std::string_view> diagnostics;
    for (const DataRecord& record :
         records_of({"K0=", "K1", "K05A", "K1", "Z1", "U1", "L0ANA", "K05B"})) {
        if (const std::string_view text = order.record_order_check(record); !text.empty())
            diagnostics.push_back(text);
    }
    EXPECT_THAT(diagnostics, ElementsAre("X1-Satz ohne X0-Satz", "2. Bereich der Satzart"));
}

TEST(CleanUp, TouchesOnlyTheLessonsMeant) {
    RecordTable data = school_of({"U01", "PL101", "U02", "PL202", "H0PATIO", "PN103ANA"});
    data.flag_set(first + 2, RecordFlag::excluded);

    timetable_clear(data, Lessons::excluded);
    // Lesson 1 keeps its placement. The cleared lesson keeps its PL record, only emptied.
    EXPECT_EQ(data[first + 1], DataRecord("PL101"));
    EXPECT_EQ(data[first + 3], DataRecord("PL"));
    excluded_lessons_delete(data);
    EXPECT_EQ(data.record_type_count(ElementKind::lesson), 1);
    all_lessons_delete(data);
    supervision_assignments_clear(data);
    // The supervision loses ANA but keeps its break 103.
    EXPECT_EQ(entities_of(data), records_of({"H0PATIO", "PN103"}));
}

}  // namespace
}  // namespace kadro::records
