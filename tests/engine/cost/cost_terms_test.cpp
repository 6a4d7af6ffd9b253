// Cost arrays worked out by hand. Every weight digit of the test schools is 2.
#include <gmock/gmock.h>

#include "data_format/elements.h"
#include "engine/cost/terms.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using Row = std::vector<int>;
constexpr int no = cost::forbidden;

/// What `terms`, given the model, the evaluation and an empty array, leave in the array.
template <class Terms>
Row row_of(SchoolModel& school, Phase phase, const Evaluation& evaluation, Terms terms) {
    school.model.run.phase = phase;
    CostArray costs(school.model.periods.size());
    terms(school.model, evaluation, costs);
    Row row;
    for (const CostEntry& entry : costs)
        row.push_back(entry.cost);
    return row;
}

template <class Terms, class Element>
auto of(Terms terms, const Element& element) {
    return [terms, &element](Model& model, const Evaluation& evaluation, CostArray& costs) {
        terms(model, evaluation, element, costs);
    };
}

Evaluation anew(SchoolModel& school, int lesson, int block_length = 1) {
    return {.lesson = school.lesson(lesson).id, .block_length = block_length};
}

Evaluation moving(SchoolModel& school, int lesson, PeriodIndex from) {
    return {
        .lesson = school.lesson(lesson).id, .reference = from, .double_mode = DoubleMode::single};
}

void blocks(Model& model, const Evaluation& evaluation, CostArray& costs) {
    placement_costs_compute(model, evaluation, costs);
}

/// Switches off the terms that the test does not then give a weight.
OptimisationWeights& weights_clear(SchoolModel& school) {
    return school.model.weights = {.gwnona = 0, .gwknez = 0, .gwkvn = 0, .gwsetzk = 0};
}

Row class_row(SchoolModel& school, int lesson) {
    return row_of(school, Phase::placing, anew(school, lesson),
                  of(class_period_costs, school.school_class("5A")));
}

Row teacher_row(SchoolModel& school, int lesson) {
    return row_of(school, Phase::placing, anew(school, lesson),
                  of(teacher_period_costs, school.teacher("ANA")));
}

TEST(LessonCosts, OptionsDrawALessonToAPartOfTheWeek) {
    const std::pair<const char*, Row> cases[] = {{"1", {0, 16, 32, 48, 64, 80}},
                                                 {"9", {80, 64, 48, 32, 16, 0}},
                                                 {"5", {32, 16, 0, 0, 16, 32}}};
    for (const auto& [option, expected] : cases) {
        SchoolModel school(
            SchoolBuilder({.days = 6, .morning_periods = 1}).lesson(1, 1, {}).options(option));
        EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1), lesson_cost_evaluate), expected);
    }
}

TEST(LessonCosts, AForbiddenRequestHasAPriceOnlyWhilePlacing) {
    SchoolBuilder builder({.days = 2, .morning_periods = 3});
    builder.lesson(1, 2, {}).placed(2, 3);
    builder.request(-3, 1, 1).request(-2, 1, 2).request(-1, 1, 3).request(1, 2, 1).request(2, 2, 2);
    SchoolModel school(builder);
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1), lesson_cost_evaluate),
              (Row{2000, 16, 8, -8, -16, no}));
    EXPECT_EQ(row_of(school, Phase::exchanging, moving(school, 1, 5), lesson_cost_evaluate),
              (Row{no, 16, 8, -8, -16, 0}));
}

TEST(ClassCosts, GapsLongDaysAndLoneLessons) {
    SchoolBuilder builder({.days = 3, .morning_periods = 5});
    builder.school_class("5A").request(-2, 2, 3);
    builder.lesson(1, 1, {"5A"}).placed(1, 1);
    builder.lesson(2, 3, {"5A"}).placed(1, 2).placed(1, 3).placed(2, 1);
    builder.lesson(3, 1, {"5A"}).placed(2, 2, 'X');
    builder.lesson(4, 1, {"5A"});
    SchoolModel school(builder);
    ClassRecord& school_class = school.school_class("5A");
    school_class.max_periods_per_day = 3;
    const auto terms = of(class_period_costs, school_class);

    // 60 a gap, 12 a fourth period, 4 the request, 60 a lone lesson.
    EXPECT_EQ(row_of(school, Phase::exchanging, moving(school, 1, 0), terms),
              (Row{0, 0, 0, 12, 72, /**/ 0, no, 4, 60, 60, /**/ 60, 60, 60, 60, 60}));

    // With five of six periods placed a gap weighs 60 x 170 / 1028 = 9. Another morning period
    // costs 3, and an empty day is sought with twice 5.
    school.model.run.first_placement = true;
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 4), terms),
              (Row{no, no, no, 15, 24, /**/ no, no, 7, 12, 12, /**/ -7, -7, -7, -7, -7}));
}

TEST(ClassCosts, SuccessionAndTravel) {
    SchoolBuilder builder({.days = 1, .morning_periods = 5});
    builder.school_class("5A").options("P");
    builder.room("GYM").with("R1", {.column = 9}, "A");
    builder.lesson(1, 2, {"5A", "", "", "GYM"}).with("U0", {.column = 16}, "1");
    builder.placed(1, 2).placed(1, 3);
    builder.lesson(2, 1, {"5A"}).with("U0", {.column = 16}, "1");
    SchoolModel school(builder);
    // 3 for the morning and 8 for each neighbour without the symbol. The way to the gym costs
    // 16 + 2, the way back 16.
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 2),
                     of(class_period_costs, school.school_class("5A"))),
              (Row{3 + 8 + 18, no, no, 3 + 8 + 16, 3 + 16}));
}

TEST(ClassCosts, AFreePeriodCostsAGapOnlyBetweenLessons) {
    SchoolBuilder builder({.days = 1, .morning_periods = 5});
    builder.lesson(1, 3, {"5A"}).placed(1, 1).placed(1, 3).placed(1, 4);
    SchoolModel school(builder);
    const auto terms = of(class_cell_costs, school.school_class("5A"));
    EXPECT_EQ(row_of(school, Phase::exchanging, {.reference = 1}, terms), (Row{0, 60, 60, 0, no}));
}

TEST(LunchCosts, ALessonSpoilsAShortBreakAndMendsALongOne) {
    constexpr int busy = 2500;
    const struct {
        std::vector<int> lessons;
        Row school_class;
        Row teacher;
    } cases[] = {
        {{1, 2, 3, 5}, {no, no, no, 40 + 7, no, 0, 0}, {busy, busy, busy, 24, busy, 0, 0}},
        {{1, 2, 3, 4}, {no, no, no, no, 40, 0, 0}, {busy, busy, busy, busy, 24, 0, 0}},
        {{1, 2, 7},
         {no, no, -10, -10 + 7, -10, -10, no},
         {busy, busy - 12, -12, -12, -12, -12, busy - 12}},
    };
    for (const auto& [lessons, school_class, teacher] : cases) {
        // A break of one or two periods; the teacher's counts double.
        SchoolBuilder builder({.days = 1, .morning_periods = 4, .afternoon_periods = 3});
        builder.school_class("5A").with("K1", {.column = 13, .width = 2}, "12");
        builder.teacher("ANA").options("B").with("L1", {.column = 15, .width = 2}, "12");
        builder.lesson(1, 5, {"5A", "ANA"});
        for (const int period : lessons)
            builder.placed(1, period);
        SchoolModel school(builder);
        OptimisationWeights& weights = weights_clear(school);
        weights.gwkmitp = 40, weights.gwkmpma = 10, weights.GwlMitp = 12, weights.GwlMpMa = 6;
        school.model.periods[3].lunch_balance = 7;  // too few classes have their lunch then
        EXPECT_EQ(class_row(school, 1), school_class);
        EXPECT_EQ(teacher_row(school, 1), teacher);
    }
}

TEST(ClassGroupCosts, EqualCodesDrawTogetherAndDifferentDigitsKeepApart) {
    const struct {
        std::string_view codes;  ///< of 5A, 5B and 5C
        int periods_of_5c;
        std::string_view options;
        Row expected;
    } cases[] = {
        {"AAA", 1, "", {-300, -300, 0, 0}},
        {"AAB", 1, "", {-300, 0, 0, 0}},
        {"112", 1, "", {-25, no, 0, 0}},
        {"112", 1, "S", {-25, no, 75, 75}},
        // Digit 1 has the one period that it needs, while digit 2 still lacks one.
        {"112", 2, "", {-25, no, 6000, 6000}},
    };
    for (const auto& [codes, periods_of_5c, options, expected] : cases) {
        SchoolBuilder builder({.days = 1, .morning_periods = 4});
        for (std::size_t i = 0; i < codes.size(); ++i)
            builder.school_class(std::string("5") + "ABC"[i])
                .with("K1", {.column = 18}, codes.substr(i, 1));
        builder.lesson(1, 1, {"5A"}).options(options);
        builder.lesson(2, 1, {"5B"}).placed(1, 1);
        builder.lesson(3, periods_of_5c, {"5C"}).placed(1, 2);
        SchoolModel school(builder);
        weights_clear(school);
        EXPECT_EQ(class_row(school, 1), expected) << codes << options;
    }
}

TEST(MarginCosts, OptionsDrawALessonToTheEndOfAHalfDayOrAwayFromIt) {
    const struct {
        std::string_view option;
        bool first_placement;
        Row expected;
    } cases[] = {
        {"R", false, {no, 110, no, 0, 0, /**/ 10, 10, 10, 10, 0}},
        {"R", true, {no, 110, no, 100, 0, /**/ 10, 110, 110, 100, 0}},
        {"F", false, {no, 220, no, 0, 0, /**/ 20, 20, 20, 20, 0}},
        {"G", false, {no, 0, no, 0, 7, /**/ 7, 0, 0, 0, 7}},
        {"", false, {no, 0, no, 3, 3, /**/ 0, 0, 0, 0, 0}},  // behind the marginal lesson
    };
    for (const auto& [option, first_placement, expected] : cases) {
        SchoolBuilder builder({.days = 2, .morning_periods = 5});
        builder.lesson(1, 1, {"5A"}).placed(1, 1);
        builder.lesson(2, 1, {"5A"}).options("R").placed(1, 3);
        builder.lesson(3, 1, {"5A"}).options(option);
        SchoolModel school(builder);
        OptimisationWeights& weights = weights_clear(school);
        weights.gwrsl = 10, weights.gwrs1l = 100, weights.gwffl = 20, weights.gwff1l = 200;
        weights.GwNiRnd = 7, weights.gwrfr = 3;
        school.model.run.first_placement = first_placement;
        EXPECT_EQ(class_row(school, 3), expected) << option;
    }
}

TEST(SequenceCosts, NumberedLessonsKeepTheirOrder) {
    // The two other lessons stand at periods 2 and 4; each that is on the wrong side costs 3 x 8.
    const Row expected[] = {{0, no, 24, no, 48}, {24, no, 0, no, 24}, {48, no, 24, no, 0}};
    for (const int open : {1, 2, 3}) {
        SchoolBuilder builder({.days = 1, .morning_periods = 5});
        int period = 0;
        for (const int number : {1, 2, 3}) {
            builder.lesson(number, 1, {"5A"}).options(std::array{"1", "5", "9"}[number - 1]);
            if (number != open)
                builder.placed(1, period += 2);
        }
        SchoolModel school(builder);
        weights_clear(school).gwzu = 8;
        EXPECT_EQ(class_row(school, open), expected[open - 1]);
    }
}

TEST(ClassCosts, MainSubjectsInARowAndInADay) {
    SchoolBuilder builder({.days = 2, .morning_periods = 4});
    builder.school_class("5A").with("K1", {.column = 16, .width = 2}, "22");
    builder.subject("MAT").options("H");
    builder.lesson(1, 4, {"5A", "", "MAT"}).placed(1, 1).placed(1, 2).placed(2, 1);
    SchoolModel school(builder);
    OptimisationWeights& weights = weights_clear(school);
    weights.gwmaxh = 10, weights.gw3hh = 1;
    EXPECT_EQ(class_row(school, 1), (Row{no, no, 11, 10, /**/ no, 0, 0, 0}));
}

SchoolBuilder busy_teacher() {
    SchoolBuilder builder({.days = 2, .morning_periods = 5});
    builder.teacher("ANA").request(-3, 2, 1).request(-1, 2, 2).request(2, 2, 3);
    builder.lesson(1, 2, {"5A", "ANA"}).placed(1, 1);
    builder.lesson(2, 1, {"5B", "ANA"}).placed(1, 2);
    return builder;
}

TEST(TeacherCosts, CollisionsRequestsAndGaps) {
    SchoolModel school(busy_teacher());
    school.model.weights.LeZuvVo = 0;
    TeacherRecord& teacher = school.teacher("ANA");
    const auto terms = of(teacher_period_costs, teacher);
    // 4 for two free periods in a row, 8 a lone lesson, 4 a step of a request.
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1), terms),
              (Row{2500, 2500, 0, 0, 4, /**/ 2508, 12, -8, 8, 8}));

    // Beyond the maximum of gaps: 2 x the square of what the half-day grows by.
    teacher.max_gaps = 0;
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1), terms),
              (Row{2500, 2500, 2, 8, 22, /**/ 2510, 14, -6, 10, 10}));
}

TEST(TeacherCosts, LongRunsShortRestsAndLastMorningPeriods) {
    SchoolBuilder builder({.days = 2, .morning_periods = 4});
    builder.teacher("ANA").with("L1", {.column = 17}, "2").with("L5", {.column = 5}, "2");
    builder.lesson(1, 3, {"5A", "ANA"}).placed(1, 3).placed(1, 4);
    SchoolModel school(builder);
    OptimisationWeights& weights = weights_clear(school);
    weights.GwlHint = 1, weights.LeTagRd = 10, weights.LeZuvVo = 100;
    school.model.settings.last_morning_period_limit = 1;
    EXPECT_EQ(teacher_row(school, 1), (Row{0, 1, 2500, 2500, /**/ 10, 10, 0, 100}));
    school.model.settings.last_morning_period_limit = 3;
    EXPECT_EQ(teacher_row(school, 1), (Row{0, 1, 2500, 2450, /**/ 10, 10, 0, -50}));
}

TEST(TeacherCosts, OnlyAnExchangeRunDisplacesAnotherClass) {
    SchoolModel school(busy_teacher());
    school.model.run.phase = Phase::exchanging;
    school.lesson(2).priority_store(70);
    const auto at_second_period = [&](RunKind run_kind) {
        Evaluation evaluation = moving(school, 1, 0);
        evaluation.run_kind = run_kind;
        evaluation.exchange_classes = school.lesson(1).classes;
        CostArray costs(school.model.periods.size());
        teacher_period_costs(school.model, evaluation, school.teacher("ANA"), costs);
        return costs[1];
    };
    EXPECT_EQ(at_second_period(RunKind::plain).cost, no);
    const CostEntry entry = at_second_period(RunKind::exchange);
    EXPECT_EQ(entry.cost, 70 + 8);  // its priority, and the lesson would be left alone in the day
    EXPECT_TRUE(entry.flags.has(CostFlag::displaces));
    EXPECT_EQ(entry.displaced, school.lesson(2).id);

    school.lesson(2).set(LessonFlag::immovable);
    EXPECT_EQ(at_second_period(RunKind::exchange).cost, no);
}

/// A subject of two periods a week, of which one stands on Monday.
Row second_period_costs(int min_doubles, std::string_view subject_options, int placed_at) {
    SchoolBuilder builder({.days = 5, .morning_periods = 4});
    builder.subject("MAT").options(subject_options);
    builder.lesson(1, 2, {"5A", "", "MAT"}).doubles(min_doubles, min_doubles).placed(1, placed_at);
    SchoolModel school(builder);
    OptimisationWeights& weights = school.model.weights;
    weights.gwvert = 4, weights.gwverth = 2;
    weights.stu_n = 2, weights.max_bis = 100, weights.max_na = 1000;
    Row row = row_of(school, Phase::placing, anew(school, 1),
                     of(class_subject_costs, school.model[school.lesson(1).items.front()]));
    row.resize(12);
    return row;
}

TEST(SubjectCosts, SpreadAndDoublePeriods) {
    // Everywhere 5 for another early period, 4 at the same number and 2 beside it. The next day
    // costs 12, the one after 3; an unasked double period 40, twice a day 160.
    EXPECT_EQ(second_period_costs(0, "", 2), (Row{47, 49, 47, 165, 19, 21, 19, 17, 10, 12, 10, 8}));
    // An asked double period is free beside the first, and its lack costs 80.
    EXPECT_EQ(second_period_costs(1, "", 2),
              (Row{7, 129, 7, 165, 99, 101, 99, 97, 90, 92, 90, 88}));
}

TEST(SubjectCosts, AMainSubjectBelongsBeforeTheBoundary) {
    const auto extra = [](int placed_at) {
        const Row main = second_period_costs(0, "H", placed_at);
        const Row plain = second_period_costs(0, "", placed_at);
        return std::pair(main[4] - plain[4], main[7] - plain[7]);
    };
    EXPECT_EQ(extra(3), std::pair(-100, 1000));
    EXPECT_EQ(extra(1), std::pair(0, 0));
}

TEST(SubjectCosts, AnAfternoonThatCostsTooMuchIsClosed) {
    const auto afternoon_row = [](int weight) {
        SchoolBuilder builder({.days = 1, .morning_periods = 2, .afternoon_periods = 2});
        builder.subject("MAT").with("F1", subject_data::max_afternoon_periods, "0");
        builder.lesson(1, 1, {"5A", "", "MAT"});
        SchoolModel school(builder);
        weights_clear(school).gwfvn = weight;
        return row_of(school, Phase::placing, anew(school, 1),
                      of(class_subject_costs, school.model[school.lesson(1).items.front()]));
    };
    // The subject has no afternoons, which adds 1000 to the weight.
    EXPECT_EQ(afternoon_row(9'000), (Row{0, 0, 10'000, 10'000}));
    EXPECT_EQ(afternoon_row(10'001), (Row{0, 0, no, no}));
}

TEST(BlockCosts, BlocksKeepToTheirHalfDayAndItsMargins) {
    SchoolModel school(SchoolBuilder({.days = 2, .morning_periods = 5}).lesson(1, 3, {}));
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1, 2), blocks),
              (Row{0, 6, 0, 6, 600, /**/ 0, 6, 0, 6, no}));
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1, 3), blocks),
              (Row{0, 12, 0, 612, 612, /**/ 0, 12, 0, no, no}));
}

TEST(BlockCosts, ATeamAvoidsThePeriodsThatAreShortOfTeachers) {
    SchoolBuilder builder({.days = 3, .morning_periods = 4});
    builder.lesson(1, 1, {"5A", "ANA"}).coupled({"5A", "RUI"}).coupled({"5A", "EVA"});
    SchoolModel school(builder);
    const int balances[] = {0, 5, 0, 1, 4, 0, 0, 3, 0, 2, 0, 0};
    for (PeriodEntry& period : school.model.periods)
        period.teacher_balance = balances[period.index];
    // Two teachers more than classes: 4 among the busy periods, and 4 more at the two busiest.
    EXPECT_EQ(row_of(school, Phase::placing, anew(school, 1), block_lesson_costs),
              (Row{0, 8, 0, 4, 8, 0, 0, 4, 0, 4, 0, 0}));
}

TEST(RoomCosts, AlternativesAndCapacities) {
    SchoolBuilder builder({.days = 1, .morning_periods = 3});
    builder.header("B5", optimisation_settings::room_capacities, "1");
    builder.room("S1", "S2").room("S2", "S1");
    builder.lesson(1, 2, {"5A", "", "", "S1"}).placed(1, 1).placed(1, 2);
    builder.lesson(2, 1, {"5B", "", "", "S2"}).placed(1, 2);
    builder.school_class("5C").with("K2", {.column = 3, .width = 3}, "030");
    builder.lesson(3, 1, {"5C", "", "", "S1"});
    SchoolModel school(builder);
    school.room("S1").occupancy_weight = 100;
    const auto costs = [&] {
        return row_of(school, Phase::placing, anew(school, 3), lesson_room_costs_evaluate);
    };
    EXPECT_EQ(costs(), (Row{1, 100, 0}));
    EXPECT_EQ(costs(), (Row{1, 100, 0})) << "the first evaluation left its rooms reserved";

    school.room("S1").capacity = 25;
    school.room("S2").capacity = 40;
    EXPECT_EQ(costs(), (Row{16, 100, 16}));
}

TEST(RoomCosts, ALessonOfOptionKCountsOnNoAlternativeRoom) {
    for (const std::string_view options : {"", "K"}) {
        SchoolBuilder builder({.days = 1, .morning_periods = 2});
        builder.room("S1", "S2").room("S2", "S1");
        builder.lesson(1, 1, {"5A", "", "", "S1"}).placed(1, 1);
        builder.lesson(2, 1, {"5B", "", "", "S1"}).options(options);
        SchoolModel school(builder);
        school.room("S1").occupancy_weight = 100;
        EXPECT_EQ(row_of(school, Phase::placing, anew(school, 2), lesson_room_costs_evaluate),
                  (Row{options == "K" ? 100 : 1, 0}))
            << options;
    }
}

/// The room costs of a lesson in an exchange run, as the exchange asks for them.
CostArray exchange_room_costs(SchoolModel& school, int lesson) {
    school.model.run.phase = Phase::exchanging;
    Evaluation evaluation = anew(school, lesson);
    evaluation.run_kind = RunKind::exchange;
    evaluation.exchange_classes = school.lesson(lesson).classes;
    CostArray costs(school.model.periods.size());
    lesson_room_costs_evaluate(school.model, evaluation, costs);
    return costs;
}

TEST(RoomCosts, AnExchangePlansADisplacementInARoomOfWeight4AndPlacingMakesItForOptionR) {
    // The room costs plan that the lesson in LAB gives way when LAB has occupancy weight 4,
    // whatever the options of the lesson moved there; placing it pushes that lesson out only for
    // option R, whatever the weight. A free room of the chain that costs less than giving way is
    // priced instead, and one that costs more is not.
    const struct Case {
        const char* weight;
        const char* options;
        int step;  ///< to the free alternative LAB2; 0: LAB has none
        bool planned;
        bool pushed_out;
        int cost;  ///< 0: not checked
    } cases[] = {
        {"3", "", 0, false, false, 0},   {"3", "R", 0, false, true, 0},
        {"4", "", 0, true, false, 0},    {"4", "R", 0, true, true, 0},
        {"4", "", 30, false, false, 30}, {"4", "R", 30, false, false, 30},
        {"4", "", 1500, true, false, 0}, {"4", "R", 1500, true, false, 0},
    };
    for (const Case& test : cases) {
        SchoolBuilder builder({.days = 1, .morning_periods = 3});
        builder.header("B4", weight_field::room_occupancy.field, "4");
        builder.room("LAB", test.step ? "LAB2" : "")
            .with("R1", room_data::occupancy_weight, test.weight);
        builder.room("LAB2").with("R1", room_data::occupancy_weight, test.weight);
        builder.lesson(1, 1, {"5A", "ANA", "FIS", "LAB"});
        builder.lesson(2, 1, {"5C", "RUI", "QUI", "LAB"}).options(test.options);
        SchoolModel school(builder, StartLetter::optimise);
        school.model.weights.gwausw = test.step;
        school.place(1, 1, 1);
        const CostEntry planned = exchange_room_costs(school, 2)[school.at(1, 1)];
        const std::string says = std::string("weight ") + test.weight + ", options '" +
                                 test.options + "', step " + std::to_string(test.step);

        EXPECT_EQ(planned.displaced, test.planned ? school.lesson(1).id : LessonId{}) << says;
        if (test.cost) {
            EXPECT_EQ(planned.cost, test.cost) << says;
        }
        EXPECT_EQ(school.place(2, 1, 1, RunKind::exchange).displaced,
                  test.pushed_out ? school.lesson(1).id : LessonId{})
            << says;
    }
}

TEST(RoomCosts, AnExchangeLooksNoFurtherThanTheRoomsCheaperThanNone) {
    // The second line of the lesson of option R finds LAB3 taken and LAB2, dearer than going
    // without a room, past the end of its search: its costs plan no displacement. Placing it finds
    // LAB2 taken by the first line and pushes the lesson in LAB3 out.
    SchoolBuilder builder({.days = 1, .morning_periods = 3});
    builder.header("B4", weight_field::room_occupancy.field, "2");
    builder.room("LAB", "LAB2").with("R1", room_data::occupancy_weight, "4");
    builder.room("LAB3", "LAB2").with("R1", room_data::occupancy_weight, "3");
    builder.room("LAB2").with("R1", room_data::occupancy_weight, "4");
    builder.lesson(1, 1, {"5A", "ANA", "FIS", "LAB"});
    builder.lesson(2, 1, {"5B", "EVA", "BIO", "LAB3"});
    builder.lesson(3, 1, {"5C", "RUI", "QUI", "LAB"})
        .coupled({"5D", "LUZ", "QUI", "LAB3"})
        .options("R");
    SchoolModel school(builder, StartLetter::optimise);
    school.model.weights.gwausw = 30;
    school.place(1, 1, 1);
    school.place(2, 1, 1);

    EXPECT_EQ(exchange_room_costs(school, 3)[school.at(1, 1)].displaced, LessonId{});
    EXPECT_EQ(school.place(3, 1, 1, RunKind::exchange).displaced, school.lesson(2).id);
}

}  // namespace
}  // namespace kadro::engine
