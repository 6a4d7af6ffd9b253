/*
 * Runs single optimiser passes on tiny hand-built schools and compares the outcome with values
 * that can be worked out by hand. The placing and exchange tests wrap a school in a run, put
 * lessons where they clash or are forbidden, call one pass, and check the new positions. A recount
 * then has to find nothing wrong, so a pass that moves a lesson without keeping the counts in step
 * fails as well. The free day and quality tests need no run and work on the model alone. Positions
 * are written as day/period from 1, while cells and period indexes count from 0.
 */
#include <gmock/gmock.h>

#include "data_format/lesson.h"
#include "engine/grid/placing.h"
#include "engine/grid/recount.h"
#include "engine/optimiser/closing_passes.h"
#include "engine/optimiser/exchange_pass.h"
#include "engine/optimiser/free_days.h"
#include "engine/optimiser/intensity_schedule.h"
#include "engine/optimiser/placement_candidates.h"
#include "engine/optimiser/quality_summary.h"
#include "engine/optimiser/teacher_collisions.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reports each run file as not written, so the passes are tested without any file.
struct NoFiles : OptimiserHost {
    bool run_file_write(Model&, std::string_view) override { return false; }
};

/// A loaded school in the middle of a run.
struct Running : SchoolModel {
    explicit Running(const SchoolBuilder& school) : SchoolModel(school) {
        model.run.phase = Phase::placing;
    }

    /// As a placement round does when nothing else is left, whoever is in the way.
    void force(int number, int day, int period_in_day, bool fixed = false) {
        lesson(number).set(LessonFlag::difficult);
        lesson_place(model, lesson(number), at(day, period_in_day),
                     {.fixed = fixed, .counted = true});
    }

    // Members are initialised in this order, after the SchoolModel base. Run therefore gets a
    // model, files and memory that already exist, and must stay below them.
    NoFiles files;
    OptimiserMemory remembered;
    Run run{model, files, remembered};
    TeacherCollisions collisions{model};
};

// Reads the quota before advancing, so the first element belongs to round one. It takes six
// rounds, whatever the rules say about the total.
std::vector<int> first_quotas(int level, const RoundRules& rules) {
    std::vector<int> quotas;
    for (RoundQuotas rounds(intensity_schedule[level], rules); quotas.size() < 6; rounds.advance())
        quotas.push_back(rounds.quota());
    return quotas;
}

TEST(IntensitySchedule, RoundsGrowUpToTheirCap) {
    // The same level is tried under three sets of rules. The quotas grow by roughly a third a
    // round at first and then flatten, in the last row at 36.
    EXPECT_THAT(first_quotas(3, {600, 600}), ElementsAre(19, 26, 35, 47, 63, 71));
    EXPECT_THAT(first_quotas(3, {600, 600, 2}), ElementsAre(17, 22, 28, 36, 47, 61));
    EXPECT_THAT(first_quotas(3, {600, 600, 0, true}), ElementsAre(19, 26, 30, 35, 36, 36));
    EXPECT_EQ(first_quotas(0, {4700, 4700}).front(), 2);  // the product has 16 bits
}

TEST(IntensitySchedule, TheSweepBudgetOpensUp) {
    std::vector<int> budgets{240};
    while (budgets.size() < 7)
        budgets.push_back(next_sweep_budget(budgets.back()));
    // Up to 1944 each budget is 27/16 of the one before, rounded down: 240 * 27 / 16 = 405 and 405
    // * 27 / 16 = 683. The next would be 3280, but from there the budget is 10000 and stays there.
    EXPECT_THAT(budgets, ElementsAre(240, 405, 683, 1152, 1944, 10000, 10000));
}

// An expected pair is the block length and how many such blocks to place, half of them rounded up.
// Five open single periods give {1, 3}. With a block of 3 but two open periods, the double is the
// longest that still fits, so {2, 1}. Three periods cannot hold two doubles, so that lesson falls
// back to singles, {1, 2}.
TEST(PlacementCandidates, ARoundTakesTheLongestBlocksAndHalfOfThem) {
    const struct {
        int periods, open, doubles, block;
        BlockChoice expected;
    } cases[] = {{5, 5, 0, 0, {1, 3}}, {5, 2, 0, 0, {1, 1}}, {4, 4, 2, 0, {2, 1}},
                 {5, 1, 2, 0, {1, 1}}, {5, 5, 1, 3, {3, 1}}, {5, 2, 1, 3, {2, 1}},
                 {3, 3, 2, 0, {1, 2}}};
    for (const auto& [periods, open, doubles, block, expected] : cases) {
        SchoolModel school(
            SchoolBuilder().lesson(1, periods, {"5A"}).doubles(doubles, doubles).block(block));
        school.lesson(1).periods_to_place = open;
        EXPECT_EQ(blocks_choose(school.model, school.lesson(1)), expected) << periods << open;
    }
}

// Two classes share ANA. Lesson 1 holds the first period and lesson 2 is still open, so forcing
// lesson 2 to 1/1 makes exactly one collision.
SchoolBuilder shared_teacher(int periods_a_day, std::string_view options = "") {
    SchoolBuilder builder({.days = 1, .morning_periods = periods_a_day});
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    builder.lesson(2, 1, {"5B", "ANA", "MAT"}).options(options);
    return builder;
}

// With a second period in the day the lesson moves to 1/2. With one period there is nowhere to go
// and it is taken out. With option V it keeps 1/1 and gives up its teacher instead.
TEST(ImprovementPass, ACollidingPeriodMovesOrGoesOrLosesItsTeacher) {
    const struct {
        int periods_a_day;
        const char* options;
        const char* positions;
        const char* teacher;
    } cases[] = {{2, "", "1/2", "ANA  "}, {1, "", "", "ANA  "}, {2, "V", "1/1", "?    "}};
    for (const auto& expected : cases) {
        Running school(shared_teacher(expected.periods_a_day, expected.options));
        school.force(2, 1, 1);
        improvement_pass_run(school.run);
        EXPECT_EQ(school.positions(2), expected.positions);
        // Read from the stored lesson line, since the change of teacher has to reach the records.
        // The text is padded to five characters.
        EXPECT_EQ(record_in(school.model.store.group(school.lesson(2).record), lesson_line::code)
                      .text(lesson_line::teacher),
                  expected.teacher);
        EXPECT_THAT(school.recount(), IsEmpty());
    }
}

/// MAT must follow POR directly; POR may not stand in Monday's first period.
SchoolBuilder succession() {
    SchoolBuilder builder({.days = 2, .morning_periods = 3});
    // Requests and further fields go to the element added last, so this one closes 1/1 to lesson 1
    // and must come before lesson 2 is added.
    builder.lesson(1, 1, {"5A", "RUI", "POR"}).request(-3, 1, 1);
    builder.with("U0", lesson_head::class_succession, "X");
    builder.lesson(2, 1, {"5A", "ANA", "MAT"}).with("U0", lesson_head::class_succession, "Y");
    return builder;
}

TEST(ClosingPasses, FillInTheOpenPeriodsOfASuccession) {
    Running school(succession());
    cheapest_placement_pass(school.run);
    EXPECT_EQ(school.lesson(1).periods_to_place, 0);
    EXPECT_EQ(school.lesson(2).periods_to_place, 0);
    // POR can stand at 1/2, 2/1 or 2/2: 1/1 is forbidden, and the last period of a day leaves no
    // room for MAT directly after it.
    EXPECT_NE(school.positions(1), "1/1");
    EXPECT_THAT(school.recount(), IsEmpty());
}

TEST(ClosingPasses, TakeASuccessionOrAFixedLessonsNewPeriodOffAForbiddenPeriod) {
    for (const char* options : {"", "X"}) {
        SchoolBuilder builder = succession();
        builder.lesson(3, 1, {"5B", "EVA", "FIS"}).options(options).request(-3, 2, 2);
        Running school(builder);
        school.force(1, 1, 1);
        school.force(3, 2, 2);
        // Lesson 2 is open, and the two forced lessons stand on forbidden periods, which count as
        // unplaced too: 1 + 2 = 3.
        EXPECT_EQ(quality_summary_compute(school.model).valuation.unplaced, 3) << options;
        improvement_pass_run(school.run);
        // A lesson that was taken out altogether passes as well, because its list of positions is
        // then empty.
        EXPECT_THAT(school.positions(1), testing::Not(testing::HasSubstr("1/1"))) << options;
        EXPECT_THAT(school.positions(3), testing::Not(testing::HasSubstr("2/2"))) << options;
        EXPECT_THAT(school.recount(), IsEmpty());
    }
}

TEST(TeacherCollisions, APeriodIsEnteredWhenTheTeacherHasBecomeFree) {
    Running school(shared_teacher(2));
    school.force(2, 1, 1);
    // Lesson 1 leaves after the collision has arisen. Lesson 2 already has its position, and
    // resolve has to enter it in the teacher's grid, where cell 0 is 1/1.
    lesson_unplace(school.model, school.lesson(1), 0, {.counted = true});
    school.collisions.resolve();
    EXPECT_EQ(school.teacher("ANA").cell(0).lesson, school.lesson(2).id);
    EXPECT_THAT(school.recount(), IsEmpty());
}

// Only the middle period of the block, 1/2, is closed to ANA, yet 1/1 and 1/3 go with it although
// all three were placed as fixed. The single period at 2/1 stays, which leaves 4 - 1 = 3 to place.
TEST(TeacherCollisions, ABlockOverAClosedPeriodGoesWhole) {
    SchoolBuilder builder;
    builder.teacher("ANA").request(-3, 1, 2);
    builder.lesson(1, 4, {"5A", "ANA", "MAT"}).block(3);
    Running school(builder);
    for (int period = 1; period <= 3; ++period)
        school.force(1, 1, period, true);
    school.force(1, 2, 1);
    school.collisions.resolve();
    EXPECT_EQ(school.positions(1), "2/1");
    EXPECT_EQ(school.lesson(1).periods_to_place, 3);
    EXPECT_THAT(school.recount(), IsEmpty());
}

// The class has four periods and all are taken, so the double can leave the forbidden 1/1 only by
// trading both its periods for lessons 2 and 3 on the other day.
TEST(ExchangePass, ADoublePeriodMovesWhole) {
    SchoolBuilder builder({.days = 2, .morning_periods = 2});
    builder.lesson(1, 2, {"5A", "ANA", "MAT"}).doubles(1, 1).placed(1, 1).placed(1, 2);
    builder.request(-3, 1, 1);
    builder.lesson(2, 1, {"5A", "RUI", "POR"}).placed(2, 1);
    builder.lesson(3, 1, {"5A", "EVA", "FIS"}).placed(2, 2);
    Running school(builder);
    school.model.run.phase = Phase::exchanging;
    ExchangePass(school.run).exchange_pass_run(SweepVariant::double_periods, 1200);
    EXPECT_EQ(school.positions(1), "2/1 2/2");
    EXPECT_THAT(school.recount(), IsEmpty());
}

// The exchange is a chain. Lesson 1 wants 1/2, where ANA teaches lesson 2; that has to go to 1/1,
// where 5B has lesson 3, which must then go to 1/2. Mark X holds lesson 3 in place, so the first
// two moves are taken back and lesson 2 is flagged immovable.
TEST(ExchangePass, ADisplacedLessonMovesTooOrTheExchangeIsUndone) {
    for (const char mark : {' ', 'X'}) {
        SchoolBuilder builder({.days = 1, .morning_periods = 2});
        builder.lesson(1, 1, {"5A", "ANA", "MAT"}).request(-3, 1, 1).placed(1, 1);
        builder.lesson(2, 1, {"5B", "ANA", "MAT"}).placed(1, 2);
        builder.lesson(3, 1, {"5B", "RUI", "POR"}).placed(1, 1, mark);
        Running school(builder);
        school.model.run.phase = Phase::exchanging;
        ExchangePass(school.run).exchange_pass_run(SweepVariant::single_periods, 1200);
        const bool undone = mark == 'X';
        EXPECT_EQ(school.positions(1), undone ? "1/1" : "1/2");
        EXPECT_EQ(school.positions(2), undone ? "1/2" : "1/1");
        EXPECT_EQ(school.lesson(2).has(LessonFlag::immovable), undone);
        EXPECT_THAT(school.recount(), IsEmpty());
    }
}

/// The weekday that ANA wishes to have free after both halves of a distribution.
int wished_day(char tuesday_mark, FreeDayMode mode) {
    SchoolBuilder builder({.days = 2, .morning_periods = 2});
    builder.teacher("ANA").day_request(-2, 1, 'T');
    // Monday has two lessons and Tuesday one, so Tuesday is the cheaper day to free unless its
    // mark holds that lesson there.
    builder.lesson(1, 3, {"5A", "ANA"}).placed(1, 1).placed(1, 2).placed(2, 1, tuesday_mark);
    SchoolModel school(builder);
    int offset = 1;
    free_days_distribute(school.model, offset, mode);
    free_days_distribute(school.model, offset, mode);
    // Looks at Monday alone: 2 means that the wish is no longer there.
    return school.teacher("ANA").days[0].whole_day & request::strongly_unwanted ? 1 : 2;
}

TEST(FreeDays, AWishMovesOnlyToADayThatCanBeFreed) {
    // The wish moves in full mode with a movable Tuesday lesson. A held lesson, cautious mode, or
    // a mode meant for classes keeps a teacher's wish on Monday.
    EXPECT_EQ(wished_day(' ', FreeDayMode::full), 2);
    EXPECT_EQ(wished_day('X', FreeDayMode::full), 1);
    EXPECT_EQ(wished_day(' ', FreeDayMode::cautious), 1);
    EXPECT_EQ(wished_day(' ', FreeDayMode::classes_only), 1);
}

TEST(FreeDays, AnAfternoonWithLessonsIsNotClosedWhenTheDayIsOnePart) {
    SchoolBuilder builder({.days = 2, .morning_periods = 2, .afternoon_periods = 2});
    builder.teacher("ANA").options("M").day_request(-2, 1, 'N');
    // Period 3 is the first of Monday's afternoon, the very part ANA wishes to have free, so the
    // wish has to go to Tuesday.
    builder.lesson(1, 1, {"5A", "ANA"}).placed(1, 3);
    SchoolModel school(builder);
    int offset = 1;
    free_days_distribute(school.model, offset, FreeDayMode::full);
    free_days_distribute(school.model, offset, FreeDayMode::full);
    EXPECT_THAT(quality_summary_compute(school.model).errors, IsEmpty());
    EXPECT_TRUE(school.teacher("ANA").days[1].afternoon & request::strongly_unwanted);
}

TEST(QualitySummary, CountsWhatIsMissingAndNamesWhatIsForbidden) {
    SchoolBuilder builder({.days = 1, .morning_periods = 5});
    builder.school_class("5A").request(3, 1, 4);
    builder.lesson(1, 3, {"5A"}).placed(1, 1);
    builder.lesson(2, 1, {"5A"}).request(-3, 1, 3).placed(1, 3);
    SchoolModel school(builder);
    // Lesson 1 has two open periods and lesson 2 stands on a forbidden one, hence 3 unplaced.
    // Period 2 is empty between 1 and 3, which makes the gap, and the period 4 that the class
    // asked for stays empty.
    const QualitySummary summary = quality_summary_compute(school.model);
    // 2000 unplaced, 1000 forbidden, 60 for a lesson that stands apart, 60 the gap, 64 the request.
    EXPECT_EQ(summary.valuation,
              (Valuation{.points = 3184 / 25, .unplaced = 3, .gaps = 1, .unmet_requests = 1}));
    // The open periods are counted but not listed; the forbidden one is named, by its index 2 for
    // the third period.
    ASSERT_EQ(summary.errors.size(), 1U);
    EXPECT_EQ(summary.errors.front().period, 2);
    // 3184 / 25 is 127 in whole numbers. The rest is 20 for each of 3 unplaced periods, 2 for the
    // gap and 2 for the request.
    EXPECT_EQ(run_valuation(summary.valuation).points, 127 + 60 + 2 + 2);
}

TEST(QualitySummary, AHopelessRunIsNotValuedBest) {
    // Fewer points are better, so a sum that overflowed could look best. 29000 + 3000 * 20 is held
    // at 32766, and points that already stand at 30000 get nothing added.
    EXPECT_EQ(run_valuation({.points = 29000, .unplaced = 3000}).points, 32766);
    EXPECT_EQ(run_valuation({.points = 30000, .unplaced = 3000}).points, 30000);
}

}  // namespace
}  // namespace kadro::engine
