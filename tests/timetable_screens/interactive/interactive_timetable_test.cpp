/*
 * Plays a user at the interactive timetable, by keys, typed input and mouse, and checks the lines
 * on the screen against the placements in the data. The fixture's constructor fills one small
 * school, and `enter()` opens the screen on lesson 1 with the cursor on the first period of its
 * class line. Placements read as day, period and room: "1.1 S1, 5.2 S1". The rows and columns
 * below are those of this opening screen, so they fit only until a test scrolls or changes the
 * lines.
 */
#include "data_format/elements.h"
#include "timetable_screens/interactive/planner_fixture.h"

namespace kadro::timetable_screens {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

// The rows of lesson 1's block, which the screen starts with.
constexpr int lesson_row = 4;
constexpr int class_row = 5;
constexpr int teacher_row = 6;
constexpr int room_row = 7;
constexpr CellPosition first_recent_lesson{6, 75};

// Each day takes six columns, five periods and a bar, and the first begins at column 9. Day 3,
// period 2 is at 9 + 12 + 1 = 22. It holds for days of five periods with Monday at the left.
constexpr CellPosition cell(int row, int day, int period) {
    return {row, 9 + 6 * (day - 1) + period - 1};
}

class InteractiveTimetable : public PlannerFixture {
protected:
    InteractiveTimetable() {
        // S1 has S2 as its alternative and is closed at 5.5. Room 101 has a name that could also
        // be a lesson number.
        school.room("S1", "S2").request(-3, 5, 5).room("S2").room("101");
        // Lessons 1, 2 and 3 each have one period left to place, and lesson 4 has none. Many
        // expected texts below depend on these counts.
        school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).placed(1, 1).placed(2, 1);
        school.lesson(2, 2, {"5A", "RUI", "POR"}).placed(1, 2);
        school.lesson(3, 2, {"5B", "ANA", "MAT"}).placed(3, 1);
        school.lesson(4, 1, {"5B", "EVA", "FIS", "S1"}).placed(4, 1);
    }

    // Starts the program afresh with the school as it is now, so a test may call it again to undo
    // what it did.
    ScriptedUser& enter() { return PlannerFixture::enter(school); }
    ScriptedUser& mouse(MouseAction::Kind kind, CellPosition at) {
        return user.send(MouseAction{kind, at});
    }

    SchoolBuilder school;
};

TEST_F(InteractiveTimetable, ShowsTheFirstLessonWithItsElements) {
    enter();
    EXPECT_THAT(user.row(3), StartsWith("  Nome │12345│12345│"));
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 01   │+"));
    EXPECT_THAT(user.row(lesson_row), Shows("!"));
    // O marks the lesson's own periods and x those of others: lesson 2 in the class line, lesson 3
    // in the teacher line, lesson 4 in the room line. The slash is S1's closed period 5.5.
    EXPECT_THAT(user.row(class_row), StartsWith("T 5A   │Ox   │O    │     │"));
    EXPECT_THAT(user.row(teacher_row), StartsWith("P ANA  │O    │O    │x    │"));
    EXPECT_THAT(user.row(room_row), StartsWith("S S1   │O    │O    │     │x    │    /"));
    EXPECT_THAT(user.row(8), StartsWith("D MAT  │"));
    EXPECT_THAT(user.row(9), StartsWith("-────────"));

    user.press(Key::f2);
    EXPECT_THAT(user.screen(), Shows("Ctrl+Z"));
    // Delete and Insert must not count as an edit of the timetable.
    user.press(Key::escape).press(PhysicalKey::delete_forward).press(PhysicalKey::insert);
    EXPECT_FALSE(workbench().changed());
}

TEST_F(InteractiveTimetable, TheLinesShowOnlyThePeriodsBesideTheTimetableWindow) {
    // Nine periods a day make the lines too long to fit beside the timetable window.
    SchoolBuilder long_days({.days = 5, .morning_periods = 9});
    long_days.lesson(1, 1, {"5A", "ANA", "MAT"});
    PlannerFixture::enter(long_days);
    EXPECT_THAT(user.row(2), Shows("│QA"));
    EXPECT_THAT(user.row(2), DoesNotShow("SE"));
    // The last period shown leaves room to type into it and a blank column before the frame.
    EXPECT_THAT(user.row(4), StartsWith("A 01   │!!!!!!!!!│!!!!!!!!!│!!!!!!!!!│!!!       ┌"));
    // The cursor pulls hidden days into view as it moves past the last one shown.
    user.press(Key::end).press(Key::right, 12);
    EXPECT_THAT(user.row(2), Shows("│SE"));

    // With two timetable windows the lines end beside the leftmost.
    user.press(Key::f3).type("2\n").press(Key::confirm);
    EXPECT_THAT(user.row(4), StartsWith("A 01   │!!!!!!!!!       ┌───────ANA"));
}

TEST_F(InteractiveTimetable, XPlacesAfterItsQuestionAndTheFileShowsIt) {
    // A small x works like a capital one, and both ask before they place.
    enter().click(cell(class_row, 5, 2)).type("x\n");
    EXPECT_THAT(user.screen(), Shows("Gravar a aula-No: 1 em"));
    user.no();
    EXPECT_FALSE(workbench().changed());
    user.type("X\n").yes();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 5.2 S1");
    EXPECT_TRUE(workbench().changed());

    // Lesson 1 now has its three periods, so F4 finds nothing left to place.
    user.press(Key::right).press(Key::f4);
    EXPECT_THAT(user.screen(), Shows("Foram colocados todos os T.Lectivos"));
    user.menu(command::timetable_save).ok();
    EXPECT_THAT(user.files().content("ZODAT.ZOK"), testing::ContainsRegex("PL.*5.*2.*S1"));
    // Runs the program again on the saved file, which shows that the placement was written and can
    // be read back.
    run();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 5.2 S1");
}

TEST_F(InteractiveTimetable, ABlankRemovesOneOrAllPeriods) {
    // One step to the right is 1.2, where lesson 2 stands, so the question names that lesson and
    // not the current one.
    enter().press(Key::right).type(" \n");
    EXPECT_THAT(user.screen(), Shows("Apagar a aula-No: 2"));
    user.yes();
    EXPECT_EQ(placements_of(2), "");
    // The removed lesson goes to the top of the recent ones, from where it can be placed again.
    EXPECT_EQ(user.position_of("│02  │").row, first_recent_lesson.row);
    user.type(" \n");
    EXPECT_THAT(user.screen(), Shows("Não há nenhuma aula para o TL"));

    // In the lesson's own line a blank means the whole lesson, whatever the period.
    user.press(Key::up).type(" \n");
    EXPECT_THAT(user.screen(), Shows("todos os TL da aula 1"));
    user.yes();
    EXPECT_EQ(placements_of(1), "");

    // Column 3 is in the name of the line, so the blank is meant for all of ANA's periods. That
    // takes lesson 3 as well, while lesson 4 belongs to EVA and stays.
    user.click(teacher_row, 3).type(" \n");
    EXPECT_THAT(user.screen(), Shows("todos os TL de ANA"));
    user.yes();
    EXPECT_EQ(placements_of(3), "");
    EXPECT_EQ(placements_of(4), "4.1 S1");
}

TEST_F(InteractiveTimetable, AFixedPeriodGoesOnlyAfterASecondQuestion) {
    // Fixes the period under the cursor, 1.1, which the star in the lesson line shows.
    enter().press(Key::shift_f7);
    EXPECT_THAT(user.row(lesson_row), Shows("│*"));
    // Yes answers the usual question, and only then comes the one about the fixed period.
    user.type(" \n").yes();
    EXPECT_THAT(user.screen(), Shows("foi fixada"));
    // The bare Enter leaves the fixed period in place. Moving it by a drag asks as well.
    user.type("\n").drag(cell(class_row, 1, 1), cell(class_row, 5, 1)).no();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1");
    user.drag(cell(class_row, 1, 1), cell(class_row, 5, 1)).yes();
    EXPECT_EQ(placements_of(1), "2.1 S1, 5.1 S1");
}

TEST_F(InteractiveTimetable, TypedNamesAndNumbersChangeTheLines) {
    struct Case {
        const char* typed;
        const char* class_line;
        const char* message = "";
    };
    // POR is a subject, which is not looked for from a class line. 101 is tried as a lesson first,
    // hence the message, and then found as a room.
    const Case cases[] = {
        {"5b\n", "T 5B "},
        {"RUI\n", "P RUI "},
        {"ANA\n", "T 5A "},
        {"POR\n", "T 5A ", "Abreviatura POR não definida"},
        {"99\n", "T 5A ", "99 não existe"},
        {"101\n", "S 101 ", "101 não existe"},
        {"4\n", "T 5B "},
    };
    for (const Case& c : cases) {
        // Each case starts from the opening screen, so that none depends on the lines the one
        // before has left.
        enter().type(c.typed);
        EXPECT_THAT(user.row(class_row), StartsWith(c.class_line)) << c.typed;
        EXPECT_THAT(user.screen(), Shows(c.message));
    }

    // In the first column a letter chooses the kind of element. An unknown one lists the letters,
    // and after d the name of a subject is accepted.
    enter().press(Key::home).type("q");
    EXPECT_THAT(user.screen(), Shows("A= Aula, T= Turma"));
    user.type("d").type("FIS\n");
    EXPECT_THAT(user.row(class_row), StartsWith("D FIS "));
}

TEST_F(InteractiveTimetable, RoomsAreTakenAwayAndGivenBack) {
    enter().press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("TL na sala apagado"));
    // The period itself stays at 1.1 and only its room is gone, which the dash shows.
    EXPECT_EQ(placements_of(1), "1.1 -, 2.1 S1");
    user.press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("TL na sala sem ser apagado"));
    user.press(Key::f4);
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1");

    user.click(cell(room_row, 2, 1)).type(" \n").press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("não foi colocada"));
    user.press(Key::left).press(Key::f5).type("X\n");
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S2");
    user.click(cell(room_row, 1, 1)).press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("tem todas as salas atribuidas"));

    // On the name of S1, F7 takes the room from every period that has it: 1.1 of lesson 1 and 4.1
    // of lesson 4. Lesson 1 keeps S2 at 2.1.
    user.press(Key::left).type("S1\n").press(Key::left).press(Key::f7).yes();
    EXPECT_EQ(placements_of(1), "1.1 -, 2.1 S2");
    EXPECT_EQ(placements_of(4), "4.1 -");
}

TEST_F(InteractiveTimetable, ATakenRoomGivesWayToItsAlternativeAndAClosedOneAsks) {
    // Lesson 4 has S1 at 4.1, so the first F4 places the lesson without a room, and the second
    // gives it the alternative, S2.
    enter().click(cell(class_row, 4, 1)).press(Key::f4);
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 4.1 -");
    user.press(Key::f4);
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 4.1 S2");

    // At 5.5 nobody has S1 but it is closed. That leads to a question and not to the alternative.
    enter().click(cell(class_row, 5, 5)).press(Key::f4).click(cell(room_row, 5, 5)).press(Key::f7);
    EXPECT_THAT(user.screen(), Shows("não disponível"));
    user.no();
    EXPECT_THAT(user.row(room_row), Shows("    /"));
    user.press(Key::f7).yes();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 5.5 S1");
}

TEST_F(InteractiveTimetable, F6ListsWhatIsUnplacedAndStepsThroughIt) {
    enter().press(Key::f6);
    // 5A lacks one period each of lessons 1 and 2, and 5B one of lesson 3, which makes the total
    // of 3.
    EXPECT_THAT(user.screen(), Shows("5A : 2 T.Lect. não distribuidos. TOTAL:3 T.Lect."));
    EXPECT_THAT(user.screen(), Shows("│01,02 "));
    // Starts after the current lesson, 1, and comes round to it at the end. Lesson 4 has nothing
    // to place and is passed over.
    for (const char* line : {"A 02", "A 03", "A 01"})
        EXPECT_THAT(user.press(Key::f6).row(lesson_row), StartsWith(line));
    const CellPosition list = user.position_of("01,02");
    // The line below belongs to 5B, whose only entry is lesson 3.
    user.click(list.row + 1, list.column);
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 03"));
}

TEST_F(InteractiveTimetable, TheLessonsStillToPlaceWaitAmongTheRecentOnesFromTheStart) {
    // A freshly loaded file has no recent lessons of its own.
    enter();
    EXPECT_THAT(user.screen(),
                AllOf(Shows("│01  │"), Shows("│02  │"), Shows("│03  │"), DoesNotShow("│04  │")));
}

TEST_F(InteractiveTimetable, F9ListsEachPartnerOnceAndTheFreeOnesFirst) {
    // EVA has 5A at 1.3 and 2.3, so she is free at 1.1, where the cursor is, and comes first. RUI
    // also teaches 5A but is taken at 1.1 by lesson 6.
    school.lesson(5, 2, {"5A", "EVA", "FIS"}).placed(1, 3).placed(2, 3);
    school.lesson(6, 1, {"5B", "RUI", "POR"}).placed(1, 1);
    enter().press(Key::f9);
    EXPECT_THAT(user.row(10), StartsWith("P EVA"));
    EXPECT_THAT(user.row(11), StartsWith("P RUI"));
    EXPECT_THAT(user.row(12), StartsWith("-────"));
    // A room has no partners to list, so F9 gives a message there.
    user.click(cell(room_row, 1, 1)).press(Key::f9);
    EXPECT_THAT(user.screen(), Shows("não há nenhuma Turma ou Professor"));
}

TEST_F(InteractiveTimetable, TheDimensionsAreLimitedAndSavedUnlessCancelled) {
    // Escape drops the 7, and the saved header shows none.
    enter().press(Key::f3).type("7\n").press(Key::escape).menu(command::timetable_save).ok();
    EXPECT_EQ(header_in("DA").line().substr(14, 6), "001666");
    EXPECT_EQ(header_in("DA").line()[5], '1');

    // This time the form is confirmed. The 7 is above the limit and does not reach the header, and
    // the D makes the cells show subjects.
    user.press(Key::f3).type("7\n4\n").press(Key::down).type("D\n").press(Key::confirm);
    EXPECT_THAT(user.row(class_row), StartsWith("T 5A   │MAT"));
    user.menu(command::timetable_save).ok();
    EXPECT_EQ(header_in("DA").line().substr(14, 6), "004566");
    EXPECT_EQ(header_in("DA").line()[5], '3');
}

TEST_F(InteractiveTimetable, ARestartComesBackToTheCheckpoint) {
    enter().press(Key::f8).cancel();
    // The checkpoint keeps the state before the removal that follows.
    user.press(Key::f8).menu(command::checkpoint).choose_file("PONTO.ZOK").press(Key::confirm);
    user.press(Key::escape).type(" \n").yes();
    EXPECT_EQ(placements_of(1), "2.1 S1");

    user.press(Key::f8).menu(command::timetable_read);
    EXPECT_THAT(user.screen(), Shows("Gravar os dados alterados ?"));
    // Changes are pending, so reading a file first asks whether to save them. They are refused
    // here, and lesson 1 has its period 1.1 back from the checkpoint.
    user.no().choose_file("PONTO.ZOK").type("\n");
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1");
    EXPECT_THAT(user.row(class_row), StartsWith("T 5A   │Ox"));
}

TEST_F(InteractiveTimetable, EscapeReopensTheScreenOnTheSameLessonAndPeriod) {
    // F4 acts on the current lesson at the cursor. If either were lost by the Escape, lesson 3
    // would not land at 4.2.
    enter().type("3\n").click(cell(class_row, 4, 2)).press(Key::escape).press(Key::f4);
    EXPECT_EQ(placements_of(3), "3.1, 4.2");
}

TEST_F(InteractiveTimetable, ASecondClickMakesTheCellsLessonCurrent) {
    enter().click(cell(teacher_row, 3, 1));
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 01"));
    // The first click only moved the cursor to this cell, and the second, on the same cell, takes
    // up its lesson.
    user.click(cell(teacher_row, 3, 1));
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 03"));
}

TEST_F(InteractiveTimetable, InTheTimetableWindowTheArrowsFollowItsDaysAndPeriods) {
    // In the window the days lie side by side and the periods below each other: from 1.1, four
    // steps right and two down lead to 5.3.
    enter().press(Key::control_f9).press(Key::right, 4).press(Key::down, 2).type("X\n").yes();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1, 5.3 S1");
    user.press(Key::page_down).press(Key::page_down);
    EXPECT_THAT(user.screen(), Shows("ANA─TL"));

    const CellPosition other_lesson = user.position_of("│5B ");
    // Two clicks, as in the lines: the first moves the cursor and the second makes the lesson
    // current.
    for (int click = 0; click < 2; ++click)
        user.click(other_lesson.row, other_lesson.column + 1);
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 03"));
}

TEST_F(InteractiveTimetable, CtrlF9NeedsATimetableAndCtrlF10ChangesWhatItsWindowShows) {
    // One step up is the lesson's line, and a lesson has no timetable of its own to enter.
    enter().press(Key::up).press(Key::control_f9);
    EXPECT_THAT(user.screen(), Shows("não há nenhuma Turma, Professor ou Sala"));
    user.press(Key::down).press(Key::control_f10, 3);
    EXPECT_THAT(user.screen(), Shows("│01│ANA│ANA│"));
    user.press(Key::control_f9).press(Key::control_f10);
    EXPECT_THAT(user.screen(), Shows("│01│S1 │S1 │"));
    user.press(Key::control_f9).press(Key::down);
    EXPECT_THAT(user.screen(), Shows("ANA─TL"));
}

TEST_F(InteractiveTimetable, ALessonInAnotherBuildingHasAnotherLetter) {
    school.room("ANEXO").with("R1", room_data::travel_symbol, "1");
    school.room("CAMPO").with("R1", room_data::travel_symbol, "2");
    // Lesson 5 in ANEXO gives the y at 1.3, and the coupled lesson 6 in CAMPO the Z at 1.4. The x
    // at 1.2 is lesson 2, which has no room.
    school.lesson(5, 1, {"5A", "EVA", "EV", "ANEXO"}).placed(1, 3);
    school.lesson(6, 1, {"5A", "EVA", "EF", "CAMPO"}).coupled({"5B"}).placed(1, 4);
    EXPECT_THAT(enter().row(class_row), StartsWith("T 5A   │OxyZ │"));
}

TEST_F(InteractiveTimetable, ADragMovesALessonUnlessItStandsThereOrIsRefused) {
    // Three drags that change nothing: to 2.1, where the lesson already stands, to the name of the
    // line, which is no period, and to 3.1, where the question is answered with no.
    enter().drag(cell(class_row, 1, 1), cell(class_row, 2, 1));
    user.drag(cell(class_row, 1, 1), {class_row, 3});
    user.drag(cell(class_row, 1, 1), cell(class_row, 3, 1)).no();
    EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1");
    EXPECT_FALSE(workbench().changed());

    // Only the day and period of the target count. Lesson 2 goes to 4.4 although it is dropped on
    // the line of a teacher it does not have.
    user.drag(cell(class_row, 1, 2), cell(teacher_row, 4, 4));
    EXPECT_EQ(placements_of(2), "4.4");
    EXPECT_THAT(user.row(lesson_row), StartsWith("A 02"));
    EXPECT_TRUE(workbench().changed());
}

TEST_F(InteractiveTimetable, ALessonIsDraggedOutToTheRecentOnesAndBackIn) {
    enter().drag(cell(room_row, 4, 1), first_recent_lesson);
    EXPECT_EQ(placements_of(4), "");
    // With its only period placed again, lesson 4 leaves the recent ones, and it gets its room S1
    // back.
    user.drag(first_recent_lesson, cell(class_row, 2, 5));
    EXPECT_EQ(placements_of(4), "2.5 S1");
    EXPECT_THAT(user.screen(), DoesNotShow("│04  │"));
}

TEST_F(InteractiveTimetable, HoldingTheButtonStartsADragAndAtTheEdgeScrollsOnceASecond) {
    school.header("DA", {.column = 3, .width = 20}, "2231105221130066663");
    enter();
    mouse(MouseAction::Kind::left_press, {class_row, 9});
    // A move right after the press is still part of a click. Once the button has been held for
    // more than a second, the next move shows the dragged lesson.
    mouse(MouseAction::Kind::move, {class_row, 10});
    EXPECT_THAT(user.screen(), DoesNotShow("A01"));
    user.clock().advance(1100ms);
    mouse(MouseAction::Kind::move, {class_row, 9});
    EXPECT_THAT(user.screen(), Shows("A01"));

    const std::string monday_first = user.row(2);
    // The first touch of the right edge scrolls at once, by one day.
    const std::string tuesday_first = mouse(MouseAction::Kind::move, {17, 80}).row(2);
    EXPECT_NE(tuesday_first, monday_first);
    // At the left edge now, but within a second of the last scroll, so the days stay. After the
    // clock has advanced, the next move scrolls back.
    EXPECT_EQ(mouse(MouseAction::Kind::move, {18, 1}).row(2), tuesday_first);
    user.clock().advance(1s);
    EXPECT_EQ(mouse(MouseAction::Kind::move, {17, 1}).row(2), monday_first);
}

TEST_F(InteractiveTimetable, ViewOnlyModeRefusesEveryEdit) {
    // This setting makes the program open the data for viewing only.
    user.files().put("CONFIG.ZO", "T0  1\r\n");
    // Each entry is one way to change lesson 1 or its surroundings, by key, typed sign or drag. A
    // new way to edit belongs here too.
    const std::function<void()> edits[] = {
        [&] { user.type(" \n"); },
        [&] { user.type("+\n"); },
        [&] { user.press(Key::f7); },
        [&] { user.press(Key::shift_f7); },
        [&] { user.press(Key::down).press(Key::shift_f8); },
        [&] { user.press(Key::shift_f9); },
        [&] { user.press(Key::shift_f6).type("2\n"); },
        [&] { user.press(Key::left).type(" \n"); },
        [&] { user.press(Key::right, 3).type("X\n"); },
        [&] { user.press(Key::right, 3).press(Key::f4); },
        [&] { user.drag(cell(class_row, 1, 1), cell(class_row, 5, 1)); },
        [&] { user.drag(cell(class_row, 1, 1), first_recent_lesson); },
    };
    for (const auto& edit : edits) {
        // Entered anew each time, so that each edit starts with the cursor at 1.1 and no message
        // open.
        enter();
        edit();
        EXPECT_THAT(user.screen(), Shows("Modo de consulta"));
        user.ok();
        EXPECT_EQ(placements_of(1), "1.1 S1, 2.1 S1");
    }
}

TEST_F(InteractiveTimetable, ASchoolWithoutLessonsHasNothingToPlace) {
    // F6 has to cope with an empty list of lessons, and the F4 after it gives the message.
    PlannerFixture::enter(SchoolBuilder().school_class("5A")).press(Key::f6).press(Key::f4);
    EXPECT_THAT(user.screen(), Shows("Não foi especificada nenhuma A-No"));
}

}  // namespace
}  // namespace kadro::timetable_screens
