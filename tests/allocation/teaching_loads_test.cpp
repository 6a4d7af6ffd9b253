/*
 * Checks how periods, factors, dates and groups turn into teaching loads, and what the teacher
 * candidates and the curriculum check make of those loads. A test that needs a school fills a
 * SchoolBuilder and hands it to School, which sets up day sets, loads and record flags around the
 * records; the totals are then asked of its loads. Hours and weighted loads are in thousandths of
 * a period, so three periods are 3000. Whatever the builder is to contribute must be set before
 * School is built, as its records are fetched once.
 */
#include "allocation/curriculum/curriculum_check.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/loads/teaching_loads.h"
#include "allocation/proposals/teacher_candidates.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "framework/calendar/day_set_table.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/record_flags.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace kadro::allocation {
namespace {

using enum ElementKind;

struct School {
    // Members are initialised in the order of their declaration: day_sets reads data, and loads
    // takes both. Moving one above a member it depends on would hand it an object not yet built.
    explicit School(const SchoolBuilder& builder, WeightSet weights = WeightSet::first)
        : data(builder.records()), day_sets(SchoolCalendar(data.records())),
          loads(data, day_sets, weights) {
        record_flags_rebuild(data, day_sets);
    }

    records::RecordTable data;
    DaySetTable day_sets;
    TeachingLoads loads;
};

// Factors come back in thousandths, 875 for 0.875, and the codes are padded with blanks. The same
// first argument 123453 can yield either weight set, depending on the second argument.
TEST(LoadCodes, LettersStandForFactors) {
    EXPECT_EQ(load_factor_get("S24  ", WeightSet::first), 875);
    EXPECT_EQ(load_factor_get("S09  ", WeightSet::first), 1000);
    EXPECT_EQ(load_factor_get("L4-A ", WeightSet::first), 913);
    EXPECT_EQ(load_factor_get("L4A  ", WeightSet::second), 1098);
    EXPECT_EQ(weight_set_of("123453  ", ""), WeightSet::second);
    EXPECT_EQ(weight_set_of("123455  ", ""), WeightSet::first);
    EXPECT_EQ(weight_set_of("123453  ", "123453"), WeightSet::first);
    // -1.5 hundredths becomes -2, where plain integer division would give -1.
    EXPECT_EQ(thousandths_to_hundredths(-15), -2);
}

// One lesson of three periods, in a year of 292 days: 417 tenths of a week.
TEST(TeachingLoads, OfOneLine) {
    // The three factors multiply: 1.5 x 2/3 x 0.5 is 0.5, so 3000 becomes 1500. A lesson value of
    // 2.000 replaces that product, L1 included, and a line value of -1000 overrides the lesson
    // value in turn. F1500 raises hours and weighted load alike, x1500 the weighted load alone,
    // and +0500 comes on top and shows in added as well. The factor 1/0 leaves the load at 3000.
    const struct {
        std::string_view class_factor, teacher_factor, subject_factor, lesson_value, line_value;
        Load hours, weighted, added = 0;
        WeightSet weights = WeightSet::first;
    } cases[] = {
        {"", "", "", "", "", 3000, 3000},
        {"", "L1", "", "", "", 3000, 3500},  // 29408 / 8400: the product has lost two digits.
        {"", "L1", "", "", "", 3000, 4025, 0, WeightSet::second},
        {"1500", "2/3", "0500", "", "", 3000, 1500},
        {"", "L1", "", "2.000", "", 3000, 2000},
        {"", "", "", "2.000", "-1000", 3000, -1000},
        {"", "", "", "F1500", "", 4500, 4500},
        {"", "", "", "x1500", "", 3000, 4500},
        {"", "", "", "", "+0500", 3000, 3500, 500},
        {"", "", "", "T6", "", 3000, 3300},
        {"", "L99-A", "", "", "", 3000, 4200},
        {"", "L99-A", "L99", "", "", 3000, 3000},
        {"", "1/0", "", "", "", 3000, 3000},
    };
    for (const auto& entry : cases) {
        // The entry is a reference into the array, so the difference is the index of the row that
        // failed.
        SCOPED_TRACE(&entry - cases);
        SchoolBuilder builder;
        builder.school_class("5A").with("K1", class_limits::factor, entry.class_factor);
        builder.teacher("ANA").with("L1", teacher_limits::factor, entry.teacher_factor);
        builder.subject("MAT").with("F1", subject_data::factor, entry.subject_factor);
        builder.lesson(1, 3, {"5A", "ANA", "MAT"})
            .with("U0", lesson_head::value, entry.lesson_value)
            .with("U2", lesson_line_values::value, entry.line_value);
        // The temporary School lives until the end of this statement, long enough because the
        // totals are kept by value.
        const LoadTotals totals =
            School(builder, entry.weights).loads.load_sum_compute(teacher, "ANA");
        EXPECT_EQ(totals.hours, entry.hours);
        EXPECT_EQ(totals.weighted, entry.weighted);
        EXPECT_EQ(totals.added, entry.added);
    }
}

// DATAS has 4 periods for 146 of the 292 days, which makes 2000. SEMA has 3 periods in one of two
// week types, 1500, and VALOR 2 periods at a group factor of 1/4, 500.
TEST(TeachingLoads, FollowDatesWeeksAndGroups) {
    SchoolBuilder builder;
    builder.week_types(2);
    builder.lesson_group("A", "X");
    builder.lesson_group("V").with("G2", lesson_group_value::factor, "1/4");
    builder.lesson(1, 4, {"5A", "DATAS", "MAT"})
        .with("U4", lesson_dates::valid_until, "0130");  // 146 days
    builder.lesson(2, 3, {"5A", "SEMA", "MAT"}).in_group("A");
    builder.lesson(3, 2, {"5A", "VALOR", "MAT"}).in_group("V");
    const School school(builder);
    EXPECT_EQ(school.loads.load_sum_compute(teacher, "DATAS").weighted, 2000);
    EXPECT_EQ(school.loads.load_sum_compute(teacher, "SEMA").weighted, 1500);
    EXPECT_EQ(school.loads.load_sum_compute(teacher, "VALOR").weighted, 500);
}

TEST(TeachingLoads, ThreeThirdsMakeOneAndEveryLineCounts) {
    SchoolBuilder builder;
    // A third of one period is 333.33 thousandths. Rounding each line to 333 would give 199'800
    // over 600 lines, so the sum must be rounded only after the lines are added.
    builder.teacher("ANA").with("L1", teacher_limits::factor, "1/3");
    for (int number = 1; number <= 600; ++number)
        builder.lesson(number, 1, {"5A", "ANA", "MAT"});
    EXPECT_EQ(School(builder).loads.load_sum_compute(teacher, "ANA").weighted, 200'000);
}

TEST(TeachingLoads, InAnnualModeCountTheYear) {
    SchoolBuilder builder;
    builder.header("D1", load_settings::annual_periods, "1");
    builder.teacher("ANA").with("L1", teacher_limits::obligation, "2000");
    builder.lesson(1, 2, {"5A", "ANA", "MAT"});
    builder.lesson(2, 2, {"5A", "ANA", "POR"})
        .with("U2", lesson_line_values::annual_periods, "1000");
    const School school(builder);
    // The first lesson counts 2 periods x 41.7 weeks = 83.4. The second has 10.00 periods a year
    // of its own, which replace its weekly 2 and are not multiplied by the weeks.
    EXPECT_EQ(school.loads.load_sum_compute(teacher, "ANA").weighted, 83'400 + 10'000);
    // The same digits in another unit: an obligation of 20.00 a week x 41.7 is 834.00, held in
    // hundredths, while the weighted load above is in thousandths.
    EXPECT_EQ(school.loads.teacher_obligation_get(school.data.element_find(teacher, "ANA")).owed,
              83'400);
}

// Lessons 1 to 3 together add 3000 to 5A, the length of the longest, and lesson 4 adds its 4000.
// Only lesson 4 is open, since its line for 5A has no teacher. The share of 5B is half of each of
// the two lines of lesson 4.
TEST(TeachingLoads, OfAClassCountParallelLessonsOnce) {
    SchoolBuilder builder;
    builder.lesson(1, 2, {"5A", "ANA", "FRA"}).with("U2", lesson_line_values::subdivision, "1");
    builder.lesson(2, 3, {"5A", "RUI", "ING"}).with("U2", lesson_line_values::subdivision, "1");
    builder.lesson(3, 1, {"5A", "RUI", "COR"}).with("U2", lesson_line_values::subdivision, "0");
    builder.lesson(4, 4, {"5A", "?", "EF"}).coupled({"5B", "ANA", "EF"});
    const School school(builder);
    const LoadTotals totals = school.loads.load_sum_compute(school_class, "5A");
    EXPECT_EQ(totals.hours, 3000 + 4000);
    EXPECT_EQ(totals.open, 4000);
    EXPECT_EQ(school.loads.class_share("5B").weighted, 2000 + 2000);
}

// Lines without a teacher, numbered "?-1", "?-2", ... by the timetable, are no colleagues with whom
// a teacher already shares a lesson.
TEST(TeacherCandidates, HaveNoPartnersInLinesWithoutATeacher) {
    SchoolBuilder builder;
    builder.teacher("EVA").record("L3MAT");
    builder.lesson(1, 2, {"5A", "?-1", "MAT"}).coupled({"5B", "?-2", "MAT"});
    // EVA shares this lesson with the same "?-2" that stands in lesson 1. Were it taken for a
    // colleague, she would be marked as having a partner there.
    builder.lesson(2, 2, {"5C", "EVA", "MAT"}).coupled({"5D", "?-2", "MAT"});
    const School school(builder);
    const TeacherCandidates candidates(
        school.data, school.loads,
        records::lesson_lines(school.data, lesson_find(school.data, "1"))[0],
        school.data.element_find(subject, "MAT"));
    ASSERT_EQ(candidates.list().size(), 1U);
    EXPECT_EQ(candidates.list()[0].partners, TeacherCandidate::Partners::unremarkable);
}

// MAT has 20 + 10 = 30 periods against 4 to 6. FRA and ING both count for LIN, but they are
// coupled and make 3 once, within its bounds, so LIN is not reported. The parallel EV lessons of 2
// and 3 periods count as 3, below the 4 required.
TEST(Curriculum, ReportsTheLinesOutsideTheirBounds) {
    SchoolBuilder builder;
    builder.school_class("5A").with("K2", class_pupils::curriculum, "EB2");
    builder.subject("FRA").with("F1", subject_data::subject_group, "LIN");
    builder.subject("ING").with("F1", subject_data::subject_group, "LIN");
    builder.lesson(1, 20, {"5A", "ANA", "MAT"});
    builder.lesson(2, 10, {"5A", "ANA", "MAT"});
    builder.lesson(3, 3, {"5A", "ANA", "FRA"}).coupled({"", "RUI", "ING"});
    builder.lesson(4, 2, {"5A", "ANA", "EV"}).with("U2", lesson_line_values::subdivision, "1");
    builder.lesson(5, 3, {"5A", "RUI", "EV"}).with("U2", lesson_line_values::subdivision, "1");
    // Not const, because the curriculum records go into its table after it is built.
    School school(builder);
    const DataRecord grid[] = {DataRecord("S0EB2"), DataRecord("S1MAT  0406"),
                               DataRecord("S1LIN  0303"), DataRecord("S1EV   0405")};
    school.data.records_insert(school.data.region_end(curriculum), grid);
    EXPECT_THAT(
        curriculum_check_run(school.data, school.loads, "5A"),
        testing::ElementsAre(CurriculumFinding{"MAT", 30, 4, 6}, CurriculumFinding{"EV", 3, 4, 5}));
}

}  // namespace
}  // namespace kadro::allocation
