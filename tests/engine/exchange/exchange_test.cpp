/*
 * Checks the exchange of lessons between periods: the matrix of move costs, the search for cycles
 * in it, the ranked candidate list, and the carrying out of a candidate in the timetable. A gain
 * is what the periods cost where they are, minus what the moves between them cost. The search
 * tests fill a 6 by 6 matrix by hand, so that a gain follows from a few numbers. Candidates and
 * matrices count periods from 0, while the school's place and day helpers count from 1.
 */
#include "engine/cost/evaluation.h"
#include "engine/exchange/double_exchange.h"
#include "engine/exchange/exchange_apply.h"
#include "engine/exchange/exchange_gain.h"
#include "engine/exchange/exchange_matrix.h"
#include "engine/exchange/exchange_search.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PeriodIndex none = no_period;

/// One day, on which the class has lessons 1 to 6; lesson 7 of another class shares a teacher
/// with 1.
SchoolBuilder full_day() {
    SchoolBuilder school({.days = 1, .morning_periods = 6});
    int number = 0;
    for (const std::string_view key : {"A", "B", "C", "D", "E", "F"}) {
        ++number;
        school.lesson(number, 1, {"5A", key, key}).placed(1, number);
    }
    school.lesson(7, 1, {"5B", "A", "A"});
    return school;
}

/// A matrix in which every period costs nothing where it is and may go nowhere else.
class Search : public testing::Test {
protected:
    Search() {
        CostArray base(6);
        for (CostEntry& entry : base)
            entry = {.cost = cost::forbidden, .flags = CostFlag::occupied};
        // With the base closed throughout, a test opens just the moves it names through set, and
        // no unplanned exchange can turn up.
        matrix.reset({}, base);
        for (PeriodIndex period = 0; period < 6; ++period)
            set(period, period, 0);
    }

    void set(PeriodIndex from, PeriodIndex to, int value, Flags<CostFlag> flags = {}) {
        matrix.row(from)[to].set(value);
        matrix.row(from)[to].flags.set(flags);
    }
    CandidateList run(const SearchRequest& request = {}) {
        return search.period_exchange_search(school.model, matrix, request);
    }

    SchoolModel school{full_day()};
    ExchangeMatrix matrix;
    // The search remembers the periods it has started from, so a second run on an unchanged matrix
    // can give a different answer until exchange_state_reset is called.
    ExchangeSearch search;
};

// Period 0 is the dearest, but its exchange with 5 gains 900 - 700 + 0 - 195 = 5, short of the
// threshold of 80. The search has to go on to period 1, which gains 410 with period 2.
TEST_F(Search, GoesOnToTheNextPeriodUntilAnExchangeGainsEnough) {
    set(0, 0, 900), set(0, 5, 700), set(5, 0, 195);
    set(1, 1, 500), set(2, 2, 40), set(1, 2, 100), set(2, 1, 30);
    const CandidateList found = run({.threshold = 80});
    EXPECT_THAT(found[0].periods, ElementsAre(1, 2, none, none, none, none));
    EXPECT_EQ(found[0].gain, 500 - 100 + 40 - 30);
    EXPECT_FALSE(found[1]);

    EXPECT_FALSE(run({.threshold = 80})[0]) << "both dear periods have had their turn";
    search.exchange_state_reset();
    // A cap of 99 shuts out the move from 1 to 2, which costs 100.
    EXPECT_FALSE(run({.threshold = 80, .cost_cap = 99})[0]);
}

// The pair 0 and 1 gains 900 and the cycle 0, 3, 4 gains 900 - 300 = 600, yet the cycle is listed
// first because the pair displaces a lesson. The pair 0 and 2 would displace in both directions
// and is not listed at all.
TEST_F(Search, PrefersACycleToAPairThatDisplacesAndNeverDisplacesTwice) {
    set(0, 0, 900);
    set(0, 1, 0, CostFlag::displaces), set(1, 0, 0);
    set(0, 2, 0, CostFlag::displaces), set(2, 0, 0, CostFlag::displaces);
    set(0, 3, 100), set(3, 4, 100), set(4, 0, 100);
    const CandidateList found = run({.run_kind = RunKind::exchange});
    EXPECT_THAT(found[0].periods, ElementsAre(0, 3, 4, none, none, none));
    EXPECT_EQ(found[0].gain, 600);
    EXPECT_TRUE(found[1].periods[1] == 1 && found[1].displaces);
    EXPECT_FALSE(found[2]);
}

// Exchanging 2 and 3 costs 700 + 800, and the threshold of -2000 admits that loss. Exchanging 2
// and 4 would give -2300 and is dropped.
TEST_F(Search, ProposesLossesForAGivenPeriodAndCapsAGainThatOverflows) {
    set(2, 3, 700), set(3, 2, 800), set(2, 4, 1500), set(4, 2, 800);
    const SearchRequest request{
        .mode = SearchMode::pairs_only, .first_period = 2, .threshold = -2000};
    EXPECT_EQ(run(request)[0].gain, -1500);
    EXPECT_FALSE(run(request)[1]);
    EXPECT_FALSE(run({.first_period = 0})[0]);

    set(2, 2, cost::forbidden), set(3, 3, cost::forbidden);
    // Two forbidden costs now count towards the gain, and the sum is held at 30000.
    EXPECT_EQ(run(request)[0].gain, 30000);
}

// The double lesson in 0 and 1 changes places with 3 and 4. As two cycles the moves cost 10 + 50 +
// 10 + 50 = 120 and gain 380; as one cycle, with the return crossed, they cost 10 + 90 + 10 + 90 =
// 200 and gain 300.
TEST_F(Search, MovesADoublePeriodInTheBetterOfItsTwoForms) {
    set(0, 0, 500, CostFlag::double_first);
    set(0, 3, 10), set(1, 4, 10), set(3, 0, 50), set(4, 1, 50), set(3, 1, 90), set(4, 0, 90);
    const SearchRequest request{.first_period = 0, .double_periods = true};
    ExchangeCandidate best = run(request)[0];
    EXPECT_EQ(best, (ExchangeCandidate{{0, 3, none, 1, 4, none}, 380, ExchangeForm::two_cycles}));

    set(3, 1, 0), set(4, 0, 0);
    // The crossed return is free now, so the single cycle costs 20 and overtakes with 480.
    best = run(request)[0];
    EXPECT_EQ(best, (ExchangeCandidate{{0, 3, 1, 4, none, none}, 480, ExchangeForm::one_cycle}));

    set(3, 3, 0, CostFlag::double_second);
    EXPECT_FALSE(run(request)[0]) << "it would cut another double period in two";
}

// The caller names the first period of each double lesson and the evaluation adds the second: 0,
// 2, 4 gains 1, 3, 5. A third period of 5 would need period 6, past the end of the morning. With
// costs of zero everywhere, price cannot be the reason for the refusal.
TEST_F(Search, ACycleOfDoublePeriodsNeverReachesBeyondTheHalfDayOfItsThirdPeriod) {
    for (PeriodIndex from = 0; from < 6; ++from)
        for (PeriodIndex to = 0; to < 6; ++to)
            set(from, to, 0);
    const SearchLimits limits{.cost_cap = 10000};
    const ExchangeCandidate widened = double_exchange_evaluate(
        school.model, matrix, limits, {.periods = {0, 2, 4, none, none, none}});
    EXPECT_THAT(widened.periods, ElementsAre(0, 2, 4, 1, 3, 5));
    EXPECT_FALSE(double_exchange_evaluate(school.model, matrix, limits,
                                          {.periods = {0, 2, 5, none, none, none}}))
        << "the third period is the last of its half-day";
}

TEST(CandidateList, TakesANinthInPlaceOfTheLastAndNeverPassesAFreeingGain) {
    CandidateList list{};
    const auto gains_after = [&](std::initializer_list<int> gains) {
        for (const int gain : gains)
            candidate_enter(list, {.periods = {0, 1, none, none, none, none}, .gain = gain});
        std::vector<int> listed;
        for (const ExchangeCandidate& candidate : list)
            listed.push_back(candidate.gain);
        return listed;
    };
    EXPECT_THAT(gains_after({1, 2, 3, 4, 5, 6, 7, 8, 9}), ElementsAre(9, 8, 7, 6, 5, 4, 3, 2));
    // The list still holds 9 down to 2 from the call before. 19995 keeps the head although 25000
    // is larger, and the two newcomers push out 3 and 2.
    EXPECT_THAT(gains_after({19995, 25000}), ElementsAre(19995, 25000, 9, 8, 7, 6, 5, 4));
}

// Lesson 2 is fixed, lesson 3 is coupled with 5B, and lesson 5 cannot go to the first period
// because LIA teaches 5B then. Lesson 1 stands where its subject has a request of -3, so lesson 4
// is left to change places with it, which turns 12345 into 42315.
TEST(ExchangeMatrix, ClosesWhatCannotMoveAndFindsTheWayOutOfAForbiddenPeriod) {
    SchoolBuilder builder({.days = 1, .morning_periods = 5});
    builder.subject("MAT").request(-3, 1, 1);
    builder.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    builder.lesson(2, 1, {"5A", "RUI", "POR"}).placed(1, 2, 'X');
    builder.lesson(3, 1, {"5A", "EVA", "EDF"}).coupled({"5B", "EVA", "EDF"}).placed(1, 3);
    builder.lesson(4, 1, {"5A", "IVO", "ING"}).placed(1, 4);
    builder.lesson(5, 1, {"5A", "LIA", "FRA"}).placed(1, 5);
    builder.lesson(6, 1, {"5B", "LIA", "FRA"}).placed(1, 1);
    SchoolModel school(builder);
    school.model.run.phase = Phase::exchanging;
    const Evaluation context{.double_mode = DoubleMode::single};
    ExchangeMatrix matrix;
    exchange_matrix_build(school.model, context, school.lesson(4), matrix, {.target = 0});

    for (const PeriodIndex closed : {1, 2}) {
        EXPECT_EQ(matrix.cost(3, closed), cost::forbidden);
        EXPECT_TRUE(matrix.at(closed, closed).flags.has(CostFlag::immovable));
    }
    EXPECT_EQ(matrix.cost(4, 0), cost::forbidden) << "the teacher has another class then";
    EXPECT_THAT(matrix.target_takers,
                testing::AllOf(testing::Contains(3), testing::Not(testing::Contains(4))));
    EXPECT_TRUE(school.lesson(1).has(LessonFlag::difficult));

    const CandidateList found = ExchangeSearch().period_exchange_search(school.model, matrix, {});
    exchange_chain_apply(school.model, matrix.classes(), found[0]);
    EXPECT_EQ(school.day(school.school_class("5A"), 1), "42315");
}

TEST(ExchangeApply, RotatesEachFormAndItsReverseUndoesIt) {
    struct Case {
        ExchangeCandidate candidate;
        std::string_view after;
    };
    // A lesson goes to the period listed after its own, and the last of a cycle to the first: with
    // 0, 2, 5 lesson 1 goes to 2, lesson 3 to 5 and lesson 6 to 0. The form decides where a cycle
    // closes, so 0, 2, 4, 1, 3, 5 is one round of six or two rounds of three.
    for (const Case& each :
         {Case{{{0, 3, none, none, none, none}}, "423156"},
          Case{{{0, 2, 5, none, none, none}}, "621453"},
          Case{{{0, 3, 1, 4, none, none}, 0, ExchangeForm::one_cycle}, "543126"},
          Case{{{0, 2, 4, 1, 3, 5}, 0, ExchangeForm::one_cycle}, "651234"},
          Case{{{0, 3, none, 1, 4, none}, 0, ExchangeForm::two_cycles}, "453126"},
          Case{{{0, 2, 4, 1, 3, 5}, 0, ExchangeForm::two_cycles}, "561234"}}) {
        SchoolModel school(full_day());
        const std::vector<ClassId> classes = school.lesson(1).classes;
        exchange_chain_apply(school.model, classes, each.candidate);
        EXPECT_EQ(school.day(school.school_class("5A"), 1), each.after);
        EXPECT_THAT(school.recount(), IsEmpty());
        exchange_chain_apply(school.model, classes, each.candidate.reversed(), RunKind::reverse);
        EXPECT_EQ(school.day(school.school_class("5A"), 1), "123456") << each.after;
    }
}

// Lesson 1 moves into a period in which its teacher is already with lesson 7. Class 5B keeps
// lesson 7 in both runs; what differs is who gets the teacher's cell, and whether the clash comes
// back in the outcome or as a text at the host.
TEST(ExchangeApply, TakesTheTeacherFromADisplacedLessonOnlyInAnExchangeRun) {
    for (const RunKind kind : {RunKind::exchange, RunKind::plain}) {
        SchoolModel school(full_day());
        school.memory.test_mode = true;
        school.place(7, 1, 4);
        const ExchangeOutcome outcome = exchange_chain_apply(
            school.model, school.lesson(1).classes, {{0, 3, none, none, none, none}}, kind);

        EXPECT_EQ(school.day(school.school_class("5B"), 1), "...7..");
        if (kind == RunKind::exchange) {
            EXPECT_EQ(outcome.displaced.lesson, school.lesson(7).id);
            EXPECT_EQ(outcome.displaced.period, 3);
            EXPECT_EQ(school.day(school.teacher("A"), 1), "...1..");
            EXPECT_THAT(school.host.texts, IsEmpty());
        } else {
            EXPECT_EQ(school.day(school.teacher("A"), 1), "...7..");
            EXPECT_THAT(school.host.texts, testing::Contains("taus1 "));
        }
    }
}

}  // namespace
}  // namespace kadro::engine
