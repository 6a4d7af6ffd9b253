/*
 * Checks which field values count as usable, first one field at a time and then over a whole list
 * of records. The placement and supervision tests take their limits from the same five-day week
 * through week_bounds_find, while the key and factor tests need no week. The last test builds a
 * header block, appends entities to it and expects damaged_fields_find to report the bad fields in
 * record order, each with its owner.
 */
#include "data_format/usable_values.h"

#include "data_format/header_records.h"
#include "data_format/placements.h"

#include <gmock/gmock.h>

namespace kadro {
namespace {

/// Five days of up to 8 periods: Monday ends at 7, Wednesday at 5, Thursday begins at 2 and has no
/// period 5, and Friday's record, left empty, gives it none, as main menu II reads it.
std::vector<DataRecord> week_of_five_days() {
    std::vector<DataRecord> records;
    // After the day digit come the first and last morning period and then the first and last
    // afternoon period. "C42 4 6 8" thus runs from 2 to 4 and from 6 to 8, which leaves out 5, and
    // the zeros of "C31 5 0 0" mean no afternoon.
    for (const std::string_view line :
         {"B30508", "C11 5 6 7", "C21 6 7 8", "C31 5 0 0", "C42 4 6 8", "C5"})
        records.emplace_back(line);
    return records;
}

// A slot is a day digit and a two-digit period. Blanks or zeros throughout make it empty, but half
// a placement is refused: 100 has no period and 001 no day.
TEST(UsableValues, APlacementIsEmptyOrInAPeriodOfItsDay) {
    const WeekBounds week = week_bounds_find(week_of_five_days());
    const struct {
        std::string_view slot;
        bool usable;
    } cases[] = {
        {"   ", true},  {"000", true},  {"0  ", true},  {"101", true},  {"107", true},
        {"108", false}, {"208", true},  {"305", true},  {"306", false}, {"401", false},
        {"404", true},  {"405", false}, {"406", true},  {"501", false}, {"508", false},
        {"601", false}, {"100", false}, {"4 4", false}, {"Z02", false}, {"1A1", false},
        {"001", false}, {"-01", false}, {" 05", false},
    };
    for (const auto& [slot, usable] : cases) {
        // A new record for each case keeps the slot of the case before from showing through.
        DataRecord line(placement_line::code);
        line.set(placement_line::whole_slot(1), slot);
        EXPECT_EQ(placement_usable(line, 1, week), usable) << slot;
    }
}

// The first three columns obey the same limits as a placement, with or without a name behind them:
// 108 fails on Monday, which ends at 7, even when the rest is blank.
TEST(UsableValues, ABreakGoesWithThePeriodThatItComesBefore) {
    const WeekBounds week = week_bounds_find(week_of_five_days());
    const struct {
        std::string_view slot;
        bool usable;
    } cases[] = {
        {"        ", true},  {"000ANA  ", true},  {"107ANA  ", true},
        {"108ANA  ", false}, {"108     ", false}, {"306RUI  ", false},
        {"401RUI  ", false}, {"406RUI  ", true},  {"609ANA  ", false},
    };
    for (const auto& [slot, usable] : cases) {
        DataRecord line(supervision_line::code);
        line.set(supervision_line::whole_slot(2), slot);
        EXPECT_EQ(supervision_usable(line, 2, week), usable) << slot;
    }
}

// A leading question mark or dot, an empty key and a subject made of digits name nothing. One
// letter among the digits is enough to make a name, as in 1A.
TEST(UsableValues, OnlyKeysThatStandForNoElementNeedNotNameOne) {
    const struct {
        ElementKind kind;
        std::string_view key;
        bool names_element;
    } cases[] = {
        {ElementKind::teacher, "", false},     {ElementKind::teacher, "?", false},
        {ElementKind::teacher, "?ANA", false}, {ElementKind::room, ". ", false},
        {ElementKind::subject, "12", false},   {ElementKind::school_class, "5A", true},
        {ElementKind::teacher, "ANA", true},   {ElementKind::room, "1A", true},
    };
    for (const auto& [kind, key, names_element] : cases)
        EXPECT_EQ(key_names_element(kind, key), names_element) << key;
}

// A plain number must reach the last of the seven columns, so a 1 at the left edge fails, while a
// fraction may stand anywhere and have blanks around its slash.
TEST(UsableValues, AFactorIsReadForWhatItShows) {
    const struct {
        std::string_view factor;
        bool usable;
    } cases[] = {
        {"       ", true},  {"0001500", true},  {"  -1500", true},  {"-001500", true},
        {"1/3    ", true},  {"L4A    ", true},  {"S24    ", true},  {"012.3  ", false},
        {"00-1500", false}, {"1      ", false}, {"12 500 ", false}, {"-      ", false},
        {" 2 / 3 ", true},  {"-1/2   ", true},  {"1.2/3  ", false}, {"1/3.5  ", false},
        {"L4/2   ", false}, {"1 2/3  ", false}, {"1/     ", false}, {"1234/  ", false},
        {"L4-A   ", true},  {"LW9    ", true},  {"L-1    ", true},  {"l1     ", false},
        {"X1500  ", false}, {"x0000  ", false},
    };
    for (const auto& [factor, usable] : cases)
        EXPECT_EQ(factor_usable(factor), usable) << factor;
}

/// The header block, with a week of 5 days of 6 periods.
std::vector<DataRecord> school(std::initializer_list<std::string_view> entities) {
    std::vector<DataRecord> records;
    // Each two-character code becomes one record, in the order of the codes, which the positions
    // used below rely on. The length of header_codes must be even, or the last remove_prefix would
    // go past its end.
    for (std::string_view code = header_codes; !code.empty(); code.remove_prefix(2))
        records.emplace_back(code.substr(0, 2));
    records[week_settings::position].set(week_settings::days_digit, "5");
    records[week_settings::position].set(week_settings::periods_per_day, "6");
    for (int day = 1; day <= 5; ++day)
        records[static_cast<std::size_t>(week_day::position(day))]
            .set(week_day::first_morning_period, "1")
            .set(week_day::last_morning_period, "6");
    // The entities go in last, so that they don't shift the header records that are reached by
    // position.
    for (const std::string_view line : entities)
        records.emplace_back(line);
    return records;
}

TEST(UsableValues, AreFoundInTheEntitiesAfterTheHeader) {
    const std::vector<DataRecord> records =
        school({"K05A", "L0ANA", "L1     3", "U01    2", "U1   5a   ana  12   ", "PL101     701",
                "U0=== separador", "PL901", "U02    X", "U1   5B   RUI", "PL000     000"});
    const std::vector<DamagedField> found = damaged_fields_find(records);
    const auto at = [&](std::size_t n) { return std::tie(found[n].record, found[n].code); };
    // Stops the test here if the count differs, since the lines below index up to found[3].
    ASSERT_EQ(found.size(), 4u);
    // A key that differs in its letter case names the element; a subject of digits is free text.
    EXPECT_EQ(at(0), std::make_tuple(45, std::string("PL")));
    // Day 7 lies outside the five-day week. The PL record names no class itself; 5a comes from the
    // U1 record before it, spelt as it is there.
    EXPECT_EQ(found[0].value, "701");
    EXPECT_EQ(found[0].owner_class, "5a");
    EXPECT_EQ(found[1].fault, ValueFault::not_a_number);
    EXPECT_EQ(found[1].owner_key, "2");
    EXPECT_EQ(at(2), std::make_tuple(49, std::string("U1")));
    EXPECT_EQ(found[2].value, "5B");
    EXPECT_EQ(found[3].value, "RUI");
    EXPECT_EQ(found[3].fault, ValueFault::no_such_element);
}

}  // namespace
}  // namespace kadro
