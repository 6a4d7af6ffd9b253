/*
 * Checks that the cells and counts of a model follow the weeks selected when lessons of
 * alternating week types stand on one period. A test builds a small school, selects a day, a range
 * or a lesson's weeks, runs an engine step, and in several cases compares Monday of class, teacher
 * and room with a short text. In that text a digit is the lesson shown, '.' a free period and '*'
 * a period with different lessons within the range.
 */
#include "engine/grid/week_sync.h"

#include "data_format/lesson.h"
#include "engine/grid/grids.h"
#include "engine/grid/lunch.h"
#include "engine/optimiser/quality_summary.h"
#include "engine/storage/timetable_store.h"
#include "engine/weeks/week_selection.h"
#include "support/school_model.h"

#include <functional>

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// School days in a week of each type.
constexpr int week_a = 1;
// Seven days after day 1, so the two days lie in neighbouring weeks and, with two types in turn,
// in weeks of different type.
constexpr int week_b = 8;

/// Lessons 1 and 2 take turns with class, teacher and room; lesson 3 is there every week.
SchoolBuilder alternating_school() {
    SchoolBuilder school;
    // The place of the X decides the week type: GA has it first and runs in type 1, GB has it
    // second and runs in type 2.
    school.week_types(2).lesson_group("GA", "X").lesson_group("GB", " X");
    school.lesson(1, 1, {"5A", "ANA", "FIS", "LAB"}).in_group("GA").placed(1, 2);
    school.lesson(2, 1, {"5A", "ANA", "QUI", "LAB"}).in_group("GB").placed(1, 2);
    school.lesson(3, 1, {"5A", "ANA", "FIS", "LAB"}).placed(1, 4);
    return school;
}

void expect_monday(SchoolModel& school, std::string_view lessons) {
    EXPECT_EQ(school.day(school.school_class("5A"), 1), lessons);
    EXPECT_EQ(school.day(school.teacher("ANA"), 1), lessons);
    EXPECT_EQ(school.day(school.room("LAB"), 1), lessons);
    EXPECT_THAT(school.recount(), IsEmpty());
}

void expect_each_in_its_week(SchoolModel& school) {
    week_select_from_day(school.model, week_a);
    expect_monday(school, ".1.3.");
    week_select_from_day(school.model, week_b);
    expect_monday(school, ".2.3.");
    week_select_range(school.model, week_a, week_b);
    expect_monday(school, ".*.3.");
}

TEST(WeekSync, LessonsOfTwoWeekTypesShareAPeriodAndSurviveASave) {
    SchoolModel school(alternating_school());
    expect_each_in_its_week(school);

    // The save is made while only lesson 1 is on show at 1/2; lesson 2 must reach the records all
    // the same.
    week_select_from_day(school.model, week_a);
    timetable_store(school.model);
    SchoolModel reloaded(school.model.store.records());
    expect_each_in_its_week(reloaded);
}

TEST(WeekSync, TheValuationAndTheCountOfPeriodsWithoutRoomLeaveTheWeeksAsTheyWere) {
    const std::function<void(Model&)> questions[] = {
        [](Model& model) { quality_summary_compute(model); },
        [](Model& model) { periods_without_room(model); }};
    for (const auto& question : questions) {
        SchoolModel school(alternating_school());
        // Both weeks are asked of the same school, so the second selection starts from what the
        // question left behind.
        for (const auto& [week, monday] : {std::pair(week_a, ".1.3."), {week_b, ".2.3."}}) {
            week_select_from_day(school.model, week);
            question(school.model);
            expect_monday(school, monday);
        }
    }
}

TEST(WeekSync, RemovingOneOfTwoLessonsLeavesTheOtherInAllItsCells) {
    for (const int gone : {1, 2}) {
        SchoolModel school(alternating_school());
        week_select_range(school.model, week_a, week_b);
        // Lesson 1 is put on show in the room, so the loop removes once the lesson shown there and
        // once the one behind it.
        cell_lesson_show(school.model, school.room("LAB").id, school.lesson(1).id);
        school.remove(gone, 1, 2);
        expect_monday(school, gone == 1 ? ".2.3." : ".1.3.");
        EXPECT_EQ(school.lesson(gone).slot(1).placed, 0);
    }
}

TEST(WeekSync, CountsOnlyTheLessonsOfTheSelectedWeeks) {
    SchoolModel school(alternating_school());
    const ClassSubjectItem& physics = school.model[school.lesson(3).items.front()];
    week_select_from_day(school.model, week_b);
    // Lessons 1 and 3 share the item of 5A and FIS: week B has only lesson 3, week A has both.
    EXPECT_EQ(physics.periods, 1);
    week_select_from_day(school.model, week_a);
    EXPECT_EQ(physics.periods, 2);
    EXPECT_EQ(school.teacher("ANA").total_periods, 2);
    lesson_weeks_select(school.model, school.lesson(1));
    EXPECT_TRUE(school.lesson(1).has(LessonFlag::valid_in_all_weeks));
    // The flags compare a lesson with the one whose weeks were selected: lesson 3 also runs
    // outside the weeks of lesson 1. The other way round, lesson 1 carries none of the three
    // flags.
    EXPECT_TRUE(school.lesson(3).has(LessonFlag::valid_in_some_weeks));
    lesson_weeks_select(school.model, school.lesson(3));
    EXPECT_FALSE(school.lesson(1).has_any(
        {LessonFlag::valid_in_all_weeks, LessonFlag::not_valid, LessonFlag::valid_in_some_weeks}));
}

TEST(WeekSync, APassMeetsEachLessonOnceTheLongestWeekSetFirst) {
    SchoolBuilder builder = alternating_school();
    builder.lesson(4, 1, {"5B", "RUI", "MAT"}).in_group("GA");
    builder.lesson(5, 1, {"5B", "RUI", "POR"}).with("U4", lesson_dates::valid_until, "1016");
    SchoolModel school(builder);

    std::vector<int> met;
    week_span_pass(school.model, [&](LessonRecord& lesson) { met.push_back(lesson.number); });
    // Lesson 3 runs all year; 1 and 4 share the weeks of GA and so come together, before lesson 2
    // of GB; lesson 5 ends early and has the fewest weeks.
    EXPECT_THAT(met, ElementsAre(3, 1, 4, 2, 5));
}

TEST(WeekSync, TheValuationLeavesTheLunchLoadOfTheWeeksSelected) {
    // Class 5A has an afternoon on Monday only in the weeks of type A, and with it a lunch break.
    SchoolBuilder builder({.days = 1, .morning_periods = 4, .afternoon_periods = 3});
    builder.week_types(2).lesson_group("GA", "X");
    builder.school_class("5A").with("K1", {.column = 13, .width = 2}, "12");
    builder.lesson(1, 1, {"5A", "ANA", "FIS"}).placed(1, 1);
    builder.lesson(2, 1, {"5A", "ANA", "QUI"}).in_group("GA").placed(1, 6);
    SchoolModel school(builder);
    const auto lunch_load = [&] {
        std::vector<std::pair<int, int>> load;
        for (const PeriodEntry& period : school.model.periods)
            load.emplace_back(period.lunch_demand, period.lunch_balance);
        return load;
    };
    for (const int week : {week_a, week_b}) {
        week_select_from_day(school.model, week);
        lunch_load_update(school.model);
        // Taken right after the update, so a difference below can come only from the valuation.
        const auto selected = lunch_load();
        quality_summary_compute(school.model);
        EXPECT_EQ(lunch_load(), selected) << "week " << week;
    }
}

}  // namespace
}  // namespace kadro::engine
