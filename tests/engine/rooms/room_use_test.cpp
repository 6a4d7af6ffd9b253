/*
 * Runs the room optimiser on small schools built in memory and compares the rooms that come out. A
 * SchoolBuilder gathers rooms, classes and lessons, a SchoolModel is made from it, and
 * room_use_optimise then changes that model in place. Results are read as day strings with one
 * character per period: the digit of the lesson that holds the room, or a dot. Hand-made cases pin
 * down single rules. Schools drawn from seeds are checked only for what must hold in each of them,
 * also after saving and reloading.
 */
#include "engine/rooms/room_use.h"

#include <map>
#include <random>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "engine/grid/room_cells.h"
#include "engine/storage/timetable_store.h"
#include "engine/weeks/week_selection.h"
#include "support/school_model.h"

namespace kadro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second argument of room names the alternative: R1 and R2 stand in for each other, R3 has
// none. Four morning periods give day strings of four characters.
SchoolBuilder three_rooms() {
    SchoolBuilder school({.days = 2, .morning_periods = 4});
    school.room("R1", "R2").room("R2", "R1").room("R3");
    return school;
}

/// Monday in the rooms R1, R2 and R3.
std::string monday(SchoolModel& school) {
    return school.day(school.room("R1"), 1) + ' ' + school.day(school.room("R2"), 1) + ' ' +
           school.day(school.room("R3"), 1);
}

// Checks that the run completed and that the recount finds nothing before it hands back Monday's
// rooms, so a test that compares only the string covers both. These are EXPECT checks because
// gtest's ASSERT macros cannot be used in a function that returns a value.
std::string optimised(SchoolModel& school, const RoomUseOptions& options = {}) {
    EXPECT_EQ(room_use_optimise(school.model, options), RoomUseResult::done);
    EXPECT_THAT(school.recount(), IsEmpty());
    return monday(school);
}

// Both lessons want R1 in period 2. Lesson 2 is placed without a room of its own and so holds R1,
// while lesson 1 sits in R3: the start reads ".2.. .... .1..".
SchoolBuilder two_rivals() {
    SchoolBuilder school = three_rooms();
    school.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 2, ' ', "R3");
    school.lesson(2, 1, {"5B", "RUI", "MAT", "R1"}).placed(1, 2);
    return school;
}

TEST(RoomUse, TwoLessonsThatWantOneRoomEndInItAndItsAlternative) {
    SchoolModel school(two_rivals());
    EXPECT_EQ(optimised(school), ".1.. .2.. ....");
    EXPECT_EQ(school.day(school.school_class("5A"), 1), ".1..");
    EXPECT_EQ(school.day(school.school_class("5B"), 1), ".2..");

    // The second model is made from the store's records alone, so the timetable has to be stored
    // before they are read.
    timetable_store(school.model);
    SchoolModel reloaded(school.model.store.records());
    EXPECT_EQ(monday(reloaded), ".1.. .2.. ....");
}

TEST(RoomUse, CancellingAtAnyStepChangesNothing) {
    // Each pass builds its own school, so that cancelling at step 2 does not begin with what the
    // first pass left. Rooms and placement must both be as at the start.
    for (const int steps : {1, 2}) {
        SchoolModel school(two_rivals());
        school.host.steps_until_cancel = steps;
        EXPECT_EQ(room_use_optimise(school.model), RoomUseResult::cancelled);
        EXPECT_EQ(monday(school), ".2.. .... .1..");
        EXPECT_EQ(school.lesson(2).slot(1).placed, 1);
    }
}

TEST(RoomUse, OptionKChoosesFirstThenBlocksThenSinglePeriods) {
    SchoolBuilder builder = three_rooms();
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 1);
    builder.lesson(2, 2, {"5B", "RUI", "MAT", "R1"}).placed(1, 1).placed(1, 2);
    builder.lesson(3, 2, {"5C", "EVA", "MAT", "R1"}).placed(1, 3).placed(1, 4);
    builder.lesson(4, 1, {"5D", "IVO", "MAT", "R1"}).options("K").placed(1, 4);
    SchoolModel school(builder);
    // Lesson 4 has K and takes R1 in period 4 although it is a single period. The block of lesson
    // 2 follows with periods 1 and 2. Lesson 3 needs 3 and 4 together, finds 4 taken and moves as
    // a whole to R2, where lesson 1 also ends, its period 1 being gone.
    EXPECT_EQ(optimised(school), "22.4 1.33 ....");
}

TEST(RoomUse, LeavesFixedAndDisplacedLessonsAloneWhenAskedTo) {
    SchoolBuilder builder = three_rooms();
    // The first argument of with names a record, not a room: "R1" is also used below for the
    // capacity of room R2.
    builder.room("R3").with("R1", room_data::travel_symbol, "1");
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 1, 'X', "R2");
    builder.lesson(2, 1, {"5B", "RUI", "MAT", "R1"}).placed(1, 2, ' ', "R3");
    SchoolModel keeps_fixed(builder);
    // Lesson 1 is fixed by the 'X' and stays in R2, while lesson 2 moves from R3 to R1. With the
    // other option the fixed lesson moves to R1 and lesson 2 stays in R3.
    EXPECT_EQ(optimised(keeps_fixed, {.fixed_lessons_may_change = false}), ".2.. 1... ....");
    SchoolModel keeps_displaced(builder);
    EXPECT_EQ(optimised(keeps_displaced, {.displaced_lessons_may_change = false}),
              "1... .... .2..");
}

TEST(RoomUse, ExchangesRoomsSoThatTheLargerClassFits) {
    SchoolBuilder builder = three_rooms();
    // Capacities are switched on in the header. Class 5B with 29 pupils is too large for the 20
    // places of R2 but fits the 30 of R1, and the 18 of 5A fit either room, so only an exchange
    // suits both.
    builder.header("B5", optimisation_settings::room_capacities, "1");
    builder.room("R1").with("R1", room_data::capacity, "030");
    builder.room("R2").with("R1", room_data::capacity, "020");
    builder.school_class("5A").with("K2", class_pupils::girls, "018");
    builder.school_class("5B").with("K2", class_pupils::girls, "029");
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 1);
    builder.lesson(2, 1, {"5B", "RUI", "MAT", "R1"}).placed(1, 1, ' ', "R2");
    SchoolModel school(builder);
    EXPECT_EQ(optimised(school), "2... 1... ....");
}

TEST(RoomUse, OptionKTakesNoSubstituteRoomBeforeTheLessonThatPlansIt) {
    for (const std::string_view options : {"K", ""}) {
        SchoolBuilder builder = three_rooms();
        builder.room("R4");
        // R2 stands in for R1, which a fixed lesson holds.
        builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).options(options).placed(1, 1, ' ', "R3");
        builder.lesson(2, 1, {"5B", "RUI", "MAT", "R2"}).placed(1, 1, ' ', "R4");
        builder.lesson(3, 1, {"5C", "EVA", "MAT", "R1"}).placed(1, 1, 'X');
        SchoolModel school(builder);
        EXPECT_EQ(optimised(school, {.fixed_lessons_may_change = false}), "3... 2... ....")
            << options;
    }
}

TEST(RoomUse, ALessonThatNeedsItsRoomOnceYieldsItAndFallsBackOnTheHomeRoom) {
    SchoolBuilder builder = three_rooms();
    builder.room("LAB").school_class("5A").with("K0", class_head::room, "R3");
    builder.lesson(1, 2, {"5A", "ANA", "FIS", "LAB"}).with("U1", lesson_line::home_room, "R3");
    // A call of with adds to the entry opened last, here lesson 1, so it has to come before lesson
    // 2 is begun. One period in LAB is enough for lesson 1: it keeps period 3 there, yields period
    // 1 to lesson 2 and spends it in R3.
    builder.with("U0", lesson_head::periods_in_room, "01").placed(1, 1).placed(1, 3);
    builder.lesson(2, 1, {"5B", "RUI", "QUI", "LAB"}).placed(1, 1);
    SchoolModel school(builder);
    EXPECT_EQ(optimised(school), ".... .... 1...");
    EXPECT_EQ(school.day(school.room("LAB"), 1), "2.1.");
    EXPECT_EQ(school.lesson(1).slot(1).placed, 1);
}

TEST(RoomUse, NeverMovesALessonIntoARoomThatIsTakenInAnotherOfItsWeeks) {
    SchoolBuilder builder = three_rooms();
    builder.week_types(2).lesson_group("GA", "X").lesson_group("GB", " X");
    builder.lesson(1, 1, {"5A", "ANA", "MAT", "R1"}).placed(1, 1, ' ', "R2");
    builder.lesson(2, 1, {"5B", "RUI", "MAT", "R3"}).in_group("GA").placed(1, 1);
    builder.lesson(3, 1, {"5B", "RUI", "FIS", "R1"}).in_group("GB").options("K").placed(1, 1);
    SchoolModel school(builder);
    // Day 8 opens the second week, in which R3 looks free because lesson 2 belongs to the other
    // week type. Lesson 1 is held in both, so it must stay in R2 and not slip into R3.
    week_select_from_day(school.model, 8);
    EXPECT_EQ(optimised(school), "3... 1... ....");
}

TEST(RoomUse, FixesNoPeriodOfAPartlyFixedLessonInTheSavedFile) {
    SchoolBuilder builder = three_rooms();
    builder.lesson(1, 3, {"5A", "ANA", "MAT", "R1"}).placed(1, 1).placed(1, 2).placed(2, 1, 'X');
    SchoolModel school(builder);
    optimised(school);
    timetable_store(school.model);
    // The exclamation mark belongs to the one period placed with 'X'. The other two must come back
    // from the file without it.
    EXPECT_EQ(SchoolModel(school.model.store.records()).positions(1), "1/1 1/2 2/1!");
}

TEST(RoomUse, ObeysTheTestStopAndPrint) {
    SchoolBuilder builder = two_rivals();
    builder.header("B9", {.column = 11, .width = 5}, "S   3");
    SchoolModel school(builder);
    // The full run would put lesson 2 into R2. Stopped here, it has left R1 and stands in none of
    // the three rooms, yet the run still counts as done and the recount agrees.
    EXPECT_EQ(optimised(school), ".1.. .... ....");
    EXPECT_THAT(school.host.texts, ElementsAre(" *** SARU_TEST *** NR:001 vor stamraum",
                                               " *** SARU_TEST *** NR:002 nach stamraum"));
}

/// Six full timetables compete for five rooms: with home rooms, capacities, blocks, closed periods
/// and lessons that alternate by the week.
SchoolBuilder crowded_school(unsigned seed) {
    std::mt19937 random(seed);
    // The remainder gives 0 to limit - 1, so below(5) picks one of R0 to R4, and 20 + below(15)
    // gives 20 to 34 for places and pupils alike. Some classes thus fit some rooms and not others.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto any_room = [&] { return 'R' + std::to_string(below(5)); };
    SchoolBuilder school({.days = 2, .morning_periods = 4});
    school.header("B5", optimisation_settings::room_capacities, "1");
    school.week_types(2).lesson_group("GA", "X").lesson_group("GB", " X");
    for (int room = 0; room < 5; ++room)
        school.room('R' + std::to_string(room), any_room())
            .with("R1", room_data::capacity, std::to_string(20 + below(15)))
            .request(-3, 1 + below(2), 1 + below(4));

    int number = 0;
    for (const std::string key : {"5A", "5B", "5C", "6A", "6B", "6C"}) {
        const std::string home = any_room();
        school.school_class(key).with("K0", class_head::room, home);
        school.with("K2", class_pupils::boys, std::to_string(20 + below(15)));
        const auto lesson_add = [&](int day, int first, int second, std::string_view group) {
            // Each class has a teacher of its own, such as P5A, so that classes compete for rooms
            // and not for teachers.
            school.lesson(++number, 2, {key, 'P' + key, "MAT", any_room()});
            school.placed(day, first, ' ', "?").placed(day, second, ' ', "?");
            if (below(2) == 0)
                school.with("U1", lesson_line::home_room, home);
            if (below(4) == 0)
                school.with("U0", lesson_head::periods_in_room, "01");
            if (below(8) == 0)
                school.options("K");
            if (!group.empty())
                school.in_group(group);
        };
        lesson_add(1, 1, 2, {});
        lesson_add(1, 3, 4, below(2) == 0 ? "GA" : "");
        lesson_add(2, 1, 3, {});
        // These two lessons share periods 2 and 4 of day 2 without a clash, since their groups
        // meet in different week types.
        lesson_add(2, 2, 4, "GA");
        lesson_add(2, 2, 4, "GB");
    }
    return school;
}

/// The room of each lesson at each of its periods.
using RoomsGiven = std::map<std::pair<LessonId, PeriodIndex>, RoomId>;

RoomsGiven rooms_given(const Model& model) {
    RoomsGiven given;
    for (const LessonRecord& lesson : model.lessons)
        for (const PositionEntry& position : lesson.placed())
            given[{lesson.id, position.period}] =
                lesson_room_find(model, lesson.id, position.period, 1);
    return given;
}

void expect_rooms_open_and_unshared(const Model& model, const RoomsGiven& given) {
    // Two lessons may share a room and period if their masks have no bit in common: 01 and 10
    // pass, but a lesson with 11 clashes with either.
    const auto weeks = [&](LessonId id) { return model.descriptor(model[id]).weeks.week_types; };
    std::map<std::pair<RoomId, PeriodIndex>, WeekTypeMask> taken;
    for (const auto& [use, room] : given) {
        const auto [lesson, period] = use;
        if (!room)
            continue;
        EXPECT_EQ(model[room].request_at(period) & request::closed, 0);
        // A pair seen for the first time starts with an empty mask, so its first lesson always
        // passes.
        WeekTypeMask& others = taken[{room, period}];
        EXPECT_EQ(others & weeks(lesson), 0) << "lesson " << model[lesson].number;
        others |= weeks(lesson);
    }
    // Guards against a hollow pass, since a run that gave hardly any rooms would meet the checks
    // above. Five rooms over eight periods make 40 pairs at the very most.
    EXPECT_GT(taken.size(), 20U);
}

TEST(RoomUse, GivesNoRoomTwiceInCrowdedSchoolsAndItsResultSurvivesASave) {
    // Stops at the first seed that fails, and the trace names it.
    for (unsigned seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        SchoolModel school(crowded_school(seed));
        // The second round starts from the result of the first, so the optimiser also has to cope
        // with its own output.
        for (int round = 0; round < 2; ++round) {
            optimised(school);
            const RoomsGiven given = rooms_given(school.model);
            // Each lesson has two periods, so a smaller map means that a placement was lost or
            // that two fell on one period.
            ASSERT_EQ(given.size(), 2 * school.model.lessons.size());
            expect_rooms_open_and_unshared(school.model, given);

            timetable_store(school.model);
            EXPECT_TRUE(rooms_given(SchoolModel(school.model.store.records()).model) == given);
        }
    }
}

}  // namespace
}  // namespace kadro::engine
