/*
 * Checks how requests and placed lessons close other cells of a week, and how demand is summed up
 * for a school with nothing placed yet. The tests share a small week of four days, with periods 1
 * and 2 in the morning and 3 and 4 in the afternoon. week_of turns a grid into text, in which a
 * digit is a lesson, # a closed cell and a dot an open one.
 */
#include "engine/grid/bookkeeping.h"

#include "data_format/elements.h"
#include "engine/grid/occupancy.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

SchoolBuilder short_week() {
    return SchoolBuilder({.days = 4, .morning_periods = 2, .afternoon_periods = 2});
}

std::string week_of(SchoolModel& school, const GridElement& element) {
    std::string text = school.day(element, 1);
    for (int day = 2; day <= 4; ++day)
        text += ' ' + school.day(element, day);
    return text;
}

TEST(Bookkeeping, OptionHClosesTheOtherHalfOfTheDay) {
    SchoolBuilder builder = short_week();
    builder.teacher("ANA")
        .options("H")
        .lesson(1, 2, {"5A", "ANA", "MAT"})
        .placed(1, 2)
        .placed(2, 3);
    SchoolModel school(builder);
    EXPECT_EQ(week_of(school, school.teacher("ANA")), ".1## ##1. .... ....");
    // This period holds no lesson, yet closing it counts 1 in the balance.
    EXPECT_EQ(school.model.periods[school.at(1, 3)].teacher_balance, 1);
}

// One free afternoon is requested. With lessons on the afternoons of days 1 and 4 it can still be
// day 2 or 3, so nothing is closed. The lesson on day 2 leaves day 3 alone, which is then closed
// if the start is optimise.
TEST(Bookkeeping, AFreeAfternoonIsFixedWhenOnlyOneIsLeftAndOnlyInAnOptimisation) {
    for (const StartLetter start : {StartLetter::optimise, StartLetter::interactive}) {
        SchoolBuilder builder = short_week();
        builder.school_class("5A").day_request(-3, 0, 'N', 1).lesson(1, 3, {"5A", "ANA", "MAT"});
        SchoolModel school(builder, start);
        school.model.run.phase = Phase::placing;
        school.place(1, 1, 3);
        school.place(1, 4, 3);
        EXPECT_EQ(week_of(school, school.school_class("5A")), "..1. .... .... ..1.");
        school.place(1, 2, 3);
        EXPECT_EQ(week_of(school, school.school_class("5A")),
                  start == StartLetter::optimise ? "..1. ..1. ..## ..1." : "..1. ..1. .... ..1.");
    }
}

// Three free days are wanted, and day 1 is passed over because of the request of 2 for its first
// period; its afternoon becomes the free one. RUI asks for five free days in a week of four, so
// the check returns false.
TEST(Bookkeeping, AFreeDayAvoidsWantedPeriodsAndIsReportedWhenNoneCanBeHad) {
    SchoolBuilder builder = short_week();
    builder.teacher("ANA").day_request(-3, 0, 'T', 3).day_request(-3, 0, 'N', 1);
    builder.day_request(-1, 0, 'H', 1).request(2, 1, 1);
    builder.teacher("RUI").day_request(-3, 0, 'T', 5);
    SchoolModel school(builder);
    EXPECT_TRUE(requests_check(school.model, school.teacher("ANA")));
    EXPECT_EQ(week_of(school, school.teacher("ANA")), "..## #### #### ####");
    EXPECT_FALSE(requests_check(school.model, school.teacher("RUI")));
}

// Periods 2 to 3 are to stay free on two days. Day 1 has lost them to its lesson in period 2, but
// day 2 has not, as its lesson is in period 1. Once day 3 is used, days 2 and 4 are the last two
// and get closed.
TEST(Bookkeeping, ARangeOfPeriodsIsBlockedOnTheLastDaysThatHaveItFree) {
    SchoolBuilder builder = short_week();
    builder.teacher("ANA").with("L5", free_block::first_period, "02");
    builder.with("L5", free_block::last_period, "03").with("L5", free_block::days, "2");
    builder.lesson(1, 3, {"5A", "ANA", "MAT"});
    SchoolModel school(builder, StartLetter::optimise);
    school.model.run.phase = Phase::placing;
    school.place(1, 1, 2);
    school.place(1, 2, 1);
    EXPECT_EQ(week_of(school, school.teacher("ANA")), ".1.. 1... .... ....");
    school.place(1, 3, 3);
    EXPECT_EQ(week_of(school, school.teacher("ANA")), ".1.. 1##. ..1. .##.");
}

// Of the two free days wanted, day 2 beside the lesson becomes one and day 4 the other, while day
// 3 stays open.
TEST(Bookkeeping, OptionFFreesTheDaysNextToALesson) {
    SchoolBuilder builder = short_week();
    builder.school_class("5A").options("F").day_request(-3, 0, 'T', 2);
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    SchoolModel school(builder);
    EXPECT_EQ(week_of(school, school.school_class("5A")), "1... #### .... ####");
}

// Nine periods compete for four cells: the subject bars the afternoons and the teacher the first
// periods, leaving the second period of four days and a slack of 4 - 9. The free slack counts
// three cells, since day 4 has a request of -1 there.
TEST(Occupancy, TightLessonsRaiseThePressureOfTheirPeriods) {
    SchoolBuilder builder = short_week();
    builder.subject("MAT").with("F1", subject_data::max_afternoon_periods, "00");
    builder.room("IDLE").teacher("ANA").request(-3, 0, 1).request(-1, 4, 2);
    for (int number = 1; number <= 3; ++number)
        builder.lesson(number, 3, {"5A", "ANA", "MAT", "R1"});
    SchoolModel school(builder);
    occupancy_tables_build(school.model);

    const ClassRecord& pupils = school.school_class("5A");
    const Occupancy second = pupils.occupancy[1];
    EXPECT_TRUE(second.demand == 3 && second.tight && second.second_tight && second.level == 1);
    EXPECT_EQ(school.room("R1").occupancy[1].demand, 3);
    EXPECT_EQ(pupils.occupancy[0].demand, 0) << "the teacher is away";
    EXPECT_EQ(pupils.occupancy[2].demand, 0) << "the subject is not for afternoons";
    EXPECT_EQ(pupils.demand_slack, 4 - 9);
    EXPECT_EQ(pupils.free_demand_slack, 3 - 9);
    EXPECT_EQ(pupils.afternoon_periods_owed, 9 - 4);
    EXPECT_TRUE(school.room("IDLE").has(ElementFlag::not_demanded));
    EXPECT_FALSE(school.room("R1").has(ElementFlag::not_demanded));
}

}  // namespace
}  // namespace kadro::engine
