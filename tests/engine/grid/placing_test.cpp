/*
 * Checks how lessons are placed in and removed from the grids of classes, teachers and rooms, and
 * how collisions, refusals and alternative rooms are handled. A long random walk mixes the
 * operations on an awkward school and has recount compare the grids with the lessons' position
 * lists after each step. The other tests pin down single rules on small schools. Trouble can show
 * in the returned result, in a text or warning at the host, or just in a room left empty, so the
 * tests look at more than one of these.
 */
#include "engine/grid/placing.h"

#include <random>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "engine/grid/cell_queries.h"
#include "engine/grid/grids.h"
#include "engine/grid/week_sync.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// Couplings, lessons that may share a class, week types, a block, and a chain of rooms that loops.
SchoolBuilder tangled_school() {
    SchoolBuilder school({.days = 2, .morning_periods = 3, .afternoon_periods = 2});
    school.week_types(2).lesson_group("GA", "X").lesson_group("GB", " X");
    school.room("R1", "R2").room("R2", "R3").room("R3", "R2");
    school.lesson(1, 4, {"5A", "ANA", "MAT", "R1"}).doubles(1, 2);
    school.lesson(2, 3, {"5A", "RUI", "POR", "R1"}).coupled({"5B", "EVA", "POR", "R2"});
    school.lesson(3, 3, {"5B", "ANA", "EDF", "R3"}).block(3);
    // Three different letters allow lessons 4, 5 and 6 to stand in the same cell of 5A, which
    // gives the walk its shared cells.
    school.lesson(4, 3, {"5A", "IVO", "FRA", "R1"}).with("U4", lesson_dates::class_collision, "A");
    school.lesson(5, 3, {"5A", "LIA", "ING", "R1"}).with("U4", lesson_dates::class_collision, "B");
    school.lesson(6, 3, {"5A", "ZE", "ALE", "R2"}).with("U4", lesson_dates::class_collision, "C");
    school.lesson(7, 3, {"5B", "EVA", "FIS", "R1"}).in_group("GA");
    school.lesson(8, 3, {"5B", "EVA", "FIS", "R1"}).in_group("GB");
    school.lesson(9, 2, {"", "RUI", "DT", "R3"});
    return school;
}

TEST(Placing, KeepsGridsAndPositionListsInStepOnARandomWalk) {
    SchoolModel school(tangled_school(), StartLetter::optimise);
    Model& model = school.model;
    // The seed is fixed, so that a failing step can be reached again.
    std::mt19937 random(6);
    const auto below = [&](int limit) { return static_cast<int>(random() % unsigned(limit)); };

    int collisions = 0;
    int shared_cells = 0;
    for (int step = 0; step < 3000; ++step) {
        LessonRecord& lesson = school.lesson(1 + below(9));
        const PeriodIndex period = below(model.periods.size());
        // A lesson flagged not_valid has its weeks selected before it is touched; about one step
        // in ten does so regardless of the flag.
        if (lesson.has(LessonFlag::not_valid) || below(10) == 0)
            lesson_weeks_select(model, lesson);

        // A step works as a toggle: a lesson found in the period is taken out, otherwise it is put
        // in if it has periods left. A placement that collides is undone at once, so the walk goes
        // on without it.
        if (!lesson_unplace(model, lesson, period, {.counted = true}) &&
            lesson.periods_to_place > 0 &&
            lesson_place(model, lesson, period, {.fixed = below(4) == 0, .counted = true})
                .collision) {
            ++collisions;
            lesson_unplace(model, lesson, period, {.counted = true});
        }
        shared_cells += school.school_class("5A").cell(period).has(CellFlag::several);
        cell_lesson_select(model, RoomId::at(std::size_t(below(3))), period, below(2));
        ASSERT_THAT(school.recount(), IsEmpty()) << "after step " << step;
    }
    // Without these two counts the walk could pass although it had hardly met the cases it is
    // there for.
    EXPECT_GT(collisions, 100);
    EXPECT_GT(shared_cells, 100);

    for (LessonRecord& lesson : model.lessons) {
        // A removal changes the list that placed() returns, so the loop asks for the front afresh
        // instead of iterating.
        while (!lesson.placed().empty())
            lesson_unplace(model, lesson, lesson.placed().front().period, {.counted = true});
        EXPECT_THAT(lesson.rooms, Each(testing::Field(&RoomSlot::placed, 0)));
    }
    EXPECT_THAT(school.recount(), IsEmpty());
    EXPECT_THAT(model.periods.periods, Each(testing::Field(&PeriodEntry::teacher_balance, 0)));
}

// Elsewhere an empty recount stands for agreement, which means something only if recount does find
// a difference. Here a cell is altered behind the lesson's back, first in one flag and then by
// clearing it.
TEST(Placing, TheRecountFindsACellThatDisagreesWithItsLesson) {
    SchoolModel school(tangled_school());
    school.place(1, 1, 1);
    ASSERT_THAT(school.recount(), IsEmpty());
    TimetableCell& cell = school.school_class("5A").cell(school.at(1, 1));
    cell.flags.set(CellFlag::fixed);
    EXPECT_THAT(school.recount(), ElementsAre(testing::HasSubstr("fixed flag")));
    cell = {};
    EXPECT_THAT(school.recount(), ElementsAre(testing::HasSubstr("position lists differ")));
}

TEST(Placing, SharesAClassOnlyWhereTheCollisionSymbolsAllow) {
    struct Case {
        std::string_view first, second, teacher;
        bool shares;
    };
    // Letters share a class when they differ, digits when they are equal, and a letter does not
    // share with a blank. The last case has symbols that fit, but both lessons need the same
    // teacher and still collide.
    for (const Case& each : {Case{"A", "B", "RUI", true}, Case{"A", "A", "RUI", false},
                             Case{"1", "1", "RUI", true}, Case{"1", "2", "RUI", false},
                             Case{"A", " ", "RUI", false}, Case{"A", "B", "ANA", false}}) {
        SchoolBuilder builder;
        builder.lesson(1, 1, {"5A", "ANA", "FRA"});
        builder.with("U4", lesson_dates::class_collision, each.first).placed(1, 1);
        builder.lesson(2, 1, {"5A", each.teacher, "ING"});
        builder.with("U4", lesson_dates::class_collision, each.second);
        SchoolModel school(builder);
        EXPECT_EQ(school.place(2, 1, 1).collision, !each.shares)
            << each.first << each.second << each.teacher;
    }
}

TEST(Placing, ShowsTheLessonsOfASharedCellInTurnAndUnsharesItWhenOneIsLeft) {
    SchoolModel school(tangled_school());
    for (const int number : {6, 4, 5})
        school.place(number, 1, 2);
    const ClassRecord& school_class = school.school_class("5A");

    std::vector<int> shown;
    for (int index = 0; index < 4; ++index) {
        cell_lesson_select(school.model, school_class.id, school.at(1, 2), index);
        shown.push_back(school.model[school_class.cell(school.at(1, 2)).lesson].number);
    }
    // The lessons come in order of their numbers, not in the order 6, 4, 5 of placing, and index 3
    // wraps round to the first of three.
    EXPECT_THAT(shown, ElementsAre(4, 5, 6, 4));

    school.remove(4, 1, 2);
    EXPECT_EQ(school.day(school_class, 1), ".*...");
    school.remove(5, 1, 2);
    EXPECT_EQ(school.day(school_class, 1), ".6...");
}

TEST(Placing, RefusesAPeriodTooManyButNeverTheRoomsAlone) {
    SchoolBuilder builder;
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"});
    SchoolModel school(builder, StartLetter::optimise);
    school.memory.test_mode = true;
    LessonRecord& lesson = school.lesson(1);
    lesson_place(school.model, lesson, 0, {.counted = true, .mode = PlaceMode::without_rooms});

    // The lesson's single period is already used. Repeating it in the same place is refused
    // without a text, while trying a second place is refused with one.
    EXPECT_TRUE(school.place(1, 1, 1).refused);
    EXPECT_THAT(school.host.texts, IsEmpty());
    EXPECT_TRUE(school.place(1, 1, 2).refused);
    EXPECT_THAT(school.host.texts, testing::Contains("SPEI1 "));
    // The refused placement left nothing in the period, so there is nothing to remove and the
    // count of periods to place stays at 0.
    EXPECT_FALSE(school.remove(1, 1, 2));
    EXPECT_EQ(lesson.periods_to_place, 0);
    EXPECT_EQ(school.day(school.school_class("5A"), 1), "1....");
    EXPECT_EQ(school.day(school.room("R1"), 1), ".....");

    // The room can still be added afterwards, although the lesson has no periods left to place.
    lesson_place(school.model, lesson, 0, {.mode = PlaceMode::rooms_only});
    EXPECT_EQ(school.day(school.room("R1"), 1), "1....");
}

TEST(Placing, PassesOverRoomsThatAreTakenOrTooSmall) {
    SchoolBuilder builder;
    builder.header("B5", optimisation_settings::room_capacities, "1");
    builder.room("R1", "R2").with("R1", room_data::capacity, "020");
    builder.room("R2", "R3").with("R1", room_data::capacity, "060");
    builder.room("R3").with("R1", room_data::capacity, "032");
    for (const std::string_view key : {"5A", "5B", "5C"})
        builder.school_class(key).with("K2", class_pupils::girls, "030");
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"});
    builder.lesson(2, 1, {"5B", "RUI", "MAT", "R1"});
    builder.lesson(3, 1, {"5C", "EVA", "MAT", "R1"});
    SchoolModel school(builder, StartLetter::optimise);
    for (const int number : {1, 2, 3})
        school.place(number, 1, 1);

    // R1 has 20 places for classes of 30 and stays empty. Lesson 1 ends in R3 with 32 places,
    // although R2 with 60 comes earlier in the chain. Lesson 2 gets R2, and lesson 3 is left
    // without a room because both are taken.
    EXPECT_EQ(school.day(school.room("R1"), 1), ".....");
    EXPECT_EQ(school.day(school.room("R2"), 1), "2....");
    EXPECT_EQ(school.day(school.room("R3"), 1), "1....");
}

TEST(Placing, ALessonOfOptionKTakesNoAlternativeRoom) {
    for (const std::string_view options : {"", "K"}) {
        SchoolBuilder builder;
        builder.room("R1", "R2").room("R2");
        builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"});
        builder.lesson(2, 1, {"5B", "RUI", "MAT", "R1"}).options(options);
        SchoolModel school(builder, StartLetter::optimise);
        school.place(1, 1, 1);
        school.place(2, 1, 1);
        // The class has its lesson with either option; K costs the lesson a room, not the period.
        EXPECT_EQ(school.day(school.school_class("5B"), 1), "2....") << options;
        EXPECT_EQ(school.day(school.room("R2"), 1), options == "K" ? "....." : "2....") << options;
    }
}

TEST(Placing, NamesTheLessonInTheWayOnlyInAnExchangeRun) {
    // A room is given up only to a lesson of option R, however much it is needed.
    for (const char* options : {"", "R"}) {
        SchoolBuilder builder;
        builder.room("LAB").with("R1", room_data::occupancy_weight, "4");
        builder.lesson(1, 2, {"5A", "ANA", "FIS", "LAB"});
        builder.lesson(2, 2, {"5B", "ANA", "MAT"});
        builder.lesson(3, 1, {"5C", "RUI", "QUI", "LAB"}).options(options);
        SchoolModel school(builder, StartLetter::optimise);
        school.place(1, 1, 1);
        school.place(1, 1, 2);

        EXPECT_TRUE(school.place(2, 1, 1).collision);
        const PlaceResult result = school.place(2, 1, 2, RunKind::exchange);
        EXPECT_FALSE(result.collision);
        EXPECT_EQ(result.displaced, school.lesson(1).id);
        EXPECT_EQ(school.place(3, 1, 1, RunKind::exchange).displaced,
                  *options ? school.lesson(1).id : LessonId{})
            << options;
        // An exchange run names the lesson in the way but does not clear it: room and teacher
        // still show lesson 1, and recount reports two differences. A caller that asks for such a
        // run has to deal with the displaced lesson itself.
        EXPECT_EQ(school.day(school.room("LAB"), 1), "11...");
        EXPECT_EQ(school.day(school.teacher("ANA"), 1), "11...");
        EXPECT_THAT(school.recount(), testing::SizeIs(2));
    }
}

TEST(Placing, EntersAForbiddenPeriodWithAWarningButNotInAnOptimisation) {
    SchoolBuilder builder;
    builder.teacher("ANA").request(-3, 1, 1, 2).lesson(1, 2, {"5A", "ANA", "MAT"});
    SchoolModel school(builder);
    school.place(1, 1, 1);
    // The phase decides the outcome. Before this line the forbidden period 1 is entered with a
    // warning; after it period 2 stays closed, and no second warning comes.
    school.model.run.phase = Phase::placing;
    school.place(1, 1, 2);

    EXPECT_EQ(school.day(school.teacher("ANA"), 1), "1#...");
    EXPECT_THAT(school.host.warnings, ElementsAre(7003));
}

TEST(Placing, RanksTheDaysAfterTwentyCells) {
    SchoolBuilder builder({.days = 5, .morning_periods = 9});
    builder.lesson(1, 20, {"5A", "", "MAT"});
    SchoolModel school(builder);
    int day = 1;
    // The counts add up to the twenty cells needed. The days with 5, 5 and 8 periods rank 1 and
    // those with 0 and 2 rank 0; the last two of the seven entries lie beyond the five days and
    // stay 0.
    for (const int periods : {5, 0, 5, 2, 8}) {
        for (int period = 1; period <= periods; ++period)
            school.place(1, day, period);
        ++day;
    }
    EXPECT_THAT(school.model.run.day_usage.rank, ElementsAre(1, 0, 1, 0, 1, 0, 0));
}

TEST(Placing, BooksTheDigitsOfAClassGroup) {
    SchoolBuilder builder;
    builder.school_class("OP2").with("K1", class_limits::class_group, "2");
    builder.school_class("OP3").with("K1", class_limits::class_group, "3");
    builder.lesson(1, 2, {"OP2", "ANA", "FRA"}).lesson(2, 3, {"OP3", "RUI", "ING"});
    SchoolModel school(builder);
    school.place(1, 1, 1);
    school.place(2, 1, 2);
    lesson_place(school.model, school.lesson(2), school.at(1, 3), {.fixed = true, .counted = true});
    // The classes have used different periods so far. The warnings come with period 4, which both
    // lessons enter.
    EXPECT_THAT(school.host.warnings, IsEmpty());
    school.place(2, 1, 4);
    school.place(1, 1, 4);
    EXPECT_THAT(school.host.warnings, ElementsAre(8102, 8103));

    std::string markers;
    for (int period = 1; period <= 5; ++period)
        markers +=
            cell_request_marker_get(school.model, school.school_class("OP2"), school.at(1, period));
    // This is three characters per period, seen from OP2: =2= for its own lesson, -3- for that of
    // OP3, *3* for the same lesson when fixed, *** where both stand, and blanks for a free period.
    EXPECT_EQ(markers, "=2=-3-*3****   ");
}

}  // namespace
}  // namespace kadro::engine
