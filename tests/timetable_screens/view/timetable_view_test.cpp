/*
 * Opens the timetable view on a small school, drives it by keys, typed texts, clicks and menu
 * commands, and reads the result from the rows of the screen. The constructor describes the
 * school, a test may add to it, and start hands it to the program, so additions have to come
 * before that call. In the standard layout row 3 holds the window titles, row 6 the first period
 * and row 7 the second. Some tests also read the options back from the stored header.
 */
#include "data_format/elements.h"
#include "support/tangled_school.h"
#include "timetable_screens/module_fixture.h"

namespace kadro::timetable_screens {
namespace {

using testing::AllOf;
using testing::Not;

class TimetableViewTest : public MainMenu2Fixture {
protected:
    TimetableViewTest() {
        school.room("S1", "S3").with("R1", room_data::capacity, "028").room("S2").room("S3");
        school.school_class("5A").request(-2, 5, 1).request(-3, 5, 2);
        // Only two of the three periods are placed, which gives TLN:1 in the titles. The second
        // stands in S3 instead of S1, so S1 counts one period, and 5A counts 3 + 2 = 5.
        school.lesson(1, 3, {"5A", "ANA", "MAT", "S1"}).placed(1, 1).placed(1, 2, ' ', "S3");
        school.lesson(2, 2, {"5A", "RUI", "ING", "S2"}).coupled({"5B", "EVA", "FRA"});
        school.placed(2, 1).placed(3, 1);
    }

    std::string stored_options() {
        user.menu(2200).ok();
        // Skips the first two characters of the line and compares the next 20, blanks included.
        return std::string(header_in("C8").line().substr(2, 20));
    }

    SchoolBuilder school;
};

TEST_F(TimetableViewTest, ShowsTheWeekOfAClassATeacherAndARoom) {
    start(school);
    EXPECT_THAT(user.row(3),
                testing::ContainsRegex("─5A─TL:5─TLN:1─┐.*─ANA─TL:3─TLN:1─┐.*─S1─TL:1─Cap:28─┐"));
    EXPECT_THAT(user.row(4), Shows("│  │Sg │Te │Qa │Qi │Se │"));
    // Monday to Wednesday show lessons, Thursday is free, and Friday shows the request of -2; in
    // the row below, the -3 appears as a slash.
    EXPECT_THAT(user.row(6), Shows("│01│MAT├ING┼ING┤   │-2 │"));
    EXPECT_THAT(user.row(7), Shows("│02│MAT│   │   │   │/  │"));
    EXPECT_THAT(user.screen(), Shows("01: 5A  ANA/MAT/S1"));
    EXPECT_THAT(user.screen(), Shows("│TL:3   TLN:1"));
}

TEST_F(TimetableViewTest, TheOtherWindowsFollowTheLessonAtTheCursor) {
    start(school).press(Key::down);
    // Monday's second period was placed in S3, so the planned S1 follows in brackets and the room
    // window changes to S3.
    EXPECT_THAT(user.screen(), Shows("ANA/MAT/S3/(S1)"));
    EXPECT_THAT(user.row(3), Shows("─S3─TL:1─┐"));

    // One step up would do, so the other two check that the cursor stops at period 1. Tuesday has
    // its lesson only there.
    user.press(Key::up, 3).press(Key::right);
    EXPECT_THAT(user.row(3), testing::ContainsRegex("RUI.*S2"));
    // F9 steps to the coupling's other line, 5B with EVA and FRA. There are two lines, so the
    // second F9 comes round to 5A again.
    user.press(Key::f9);
    EXPECT_THAT(user.row(3), Shows("EVA"));
    EXPECT_THAT(user.row(6), Shows("│01│ x ├FRA┼FRA┤"));
    user.press(Key::f9);
    EXPECT_THAT(user.row(6), Shows("│01│MAT├ING┼ING┤"));
}

TEST_F(TimetableViewTest, KeysAndTypedTextsChooseTheElementOfTheCursorsWindow) {
    // Four steps lead from Monday to Friday in the first window, and five more to Friday in the
    // second. RUI has no lesson there, so the keys act on the window's element alone.
    start(school).press(Key::right, 9);  // past RUI's lessons to the second window's Friday
    user.press(Key::f7);
    EXPECT_THAT(user.row(3), testing::ContainsRegex("5A.*EVA"));
    // Were the list of three teachers circular, three steps from EVA would end at EVA again; ANA
    // shows that it stops at its first entry.
    user.press(Key::page_up, 3);
    EXPECT_THAT(user.row(3), testing::ContainsRegex("5A.*ANA"));
    // The text is matched without regard to case, and a class may take over the window that showed
    // a teacher.
    user.type("5b\n").press(Key::shift_f4);
    EXPECT_THAT(user.row(3), testing::ContainsRegex("5A.*\\+5B"));

    user.type("ZZ\n");
    EXPECT_THAT(user.screen(), Shows("Abreviatura ZZ não definida"));
    // Escape drops the S2 that was typed but not entered, so 5B stays.
    user.press(Key::f5).type("S2").press(Key::escape);
    EXPECT_THAT(user.row(3), Shows("+5B"));
    user.menu("de um Professor").type("r*\n").press(Key::escape);
    EXPECT_THAT(user.row(3), testing::ContainsRegex("5A.*RUI"));
}

TEST_F(TimetableViewTest, AClickMovesTheCursorIntoAnyWindow) {
    // The column comes from the teacher window's title and row 7 is period 2, so the click lands
    // on ANA's Monday lesson in S3. F10 then changes the content of that window to rooms.
    start(school).click({7, user.position_of("ANA─TL").column}).press(Key::f10);
    EXPECT_THAT(user.screen(), Shows("Visualizar salas"));
    EXPECT_THAT(user.row(7), Shows("│02│S3 │"));
    user.click("ING");
    EXPECT_THAT(user.screen(), Shows("02: 5A  RUI/ING/S2"));
}

TEST_F(TimetableViewTest, TheStripChoosesAmongTheLessonsOfACell) {
    // All three lessons share Monday's first period, so the strip has to offer 3, 4 and 5 for one
    // cell.
    school.lesson(3, 1, {"5C", "LIA", "GEO"}).placed(1, 1, '&');
    school.lesson(4, 1, {"5C", "LEO", "HIS"}).placed(1, 1, '&');
    school.lesson(5, 1, {"5C", "LUZ", "MUS"}).placed(1, 1, '&');
    start(school).type("5C\n");
    EXPECT_THAT(user.screen(), Shows("│   3    4    5 │"));
    // The click chooses lesson 3, the first in the strip; one step back from there goes round to
    // lesson 5.
    user.click(user.position_of("3    4")).type("<\n");
    EXPECT_THAT(user.screen(), Shows("LUZ/MUS"));
    // Two steps forward from lesson 5 pass lesson 3 and end at lesson 4, which the grid cell then
    // shows too.
    user.type(">\n>\n");
    EXPECT_THAT(user.screen(), Shows("LEO/HIS"));
    EXPECT_THAT(user.row(6), Shows("│01├HIS┤"));
}

TEST_F(TimetableViewTest, TheDimensionsAreLimitedAndSavedWithTheData) {
    school.header("C8", DataRecord::body, "0994");
    start(school);
    // The 0994 in the header yields the same options as the school without that header in
    // TheFirstViewLeavesTheOptimisationSettingsAlone.
    EXPECT_EQ(stored_options(), "113311522113      33");

    const auto fill_in = [&] { user.press(Key::f3).type("2\nnn1\nnp\nq\n\n9\n0\n"); };
    EXPECT_THAT(user.press(Key::f3).screen(), Shows("Horário: numero de TL (4 - 5)"));
    user.press(Key::escape);
    // The same entries are made twice: Escape must leave the stored options as they were, and only
    // the confirm key may change them.
    fill_in();
    user.press(Key::escape);
    EXPECT_EQ(stored_options(), "113311522113      33");
    fill_in();
    user.press(Key::confirm);
    EXPECT_EQ(stored_options(), "045201322003      13");
    // The new dimensions show at once: cells are five characters wide instead of three and name
    // the teacher instead of the subject.
    EXPECT_THAT(user.row(6), Shows("│01│ANA  ├RUI  ┼RUI  ┤     │     │"));
    EXPECT_THAT(user.row(3), DoesNotShow("S1"));
}

TEST_F(TimetableViewTest, TheFirstViewLeavesTheOptimisationSettingsAlone) {
    school.header("B1", school_totals::optimisation_type, "C")
        .header("B1", school_totals::increase_percentage, "35");
    start(school);
    // The view has stored its own options in C8 by now, so the B1 checks below tell that this did
    // not touch the other header.
    EXPECT_EQ(stored_options(), "113311522113      33");
    EXPECT_EQ(header_in("B1").text(school_totals::optimisation_type), "C");
    EXPECT_EQ(header_in("B1").text(school_totals::increase_percentage), "35");
}

TEST_F(TimetableViewTest, ADisplayModeIsNamedWhenItChangesAndHidesNoKey) {
    EXPECT_THAT(start(school).screen(), DoesNotShow("Visualizar disciplinas"));
    user.press(Key::control_f10, 2);
    EXPECT_THAT(user.screen(), Shows("Visualizar aulas-No"));
    EXPECT_THAT(user.screen(), Shows("Elem. seg."));
    // Lesson numbers replace the subjects: MAT belongs to lesson 1 and ING to lesson 2.
    EXPECT_THAT(user.row(6), Shows("│01│01 ├02 ┼02 ┤"));
}

TEST_F(TimetableViewTest, TheElementsInfoWindowHidesNoText) {
    start(school);
    EXPECT_THAT(user.screen(), Shows("│Turma"));
    // In the interactive timetable it stands in the zoom, above the key bar's help line.
    constexpr int help_row = 22;
    user.press(Key::shift_f10).press(Key::down, 2);
    EXPECT_THAT(user.screen(), Shows("│Sala"));
    EXPECT_THAT(user.row(help_row), testing::StartsWith("Funções F1-F10"));
    EXPECT_THAT(user.row(help_row), DoesNotShow("─"));
    // The week window stands where it would be in the view.
    SchoolBuilder weeks = tangled_school(true);
    start(weeks);
    EXPECT_THAT(user.screen(), Shows("7.9.SG-A/37-11.9.SE-A/37       │"));
    EXPECT_THAT(user.screen(), DoesNotShow("│Turma"));
}

TEST_F(TimetableViewTest, ALongDayScrollsInAllWindows) {
    SchoolBuilder long_days({.days = 2, .morning_periods = 6, .afternoon_periods = 6});
    long_days.header("C8", DataRecord::body, "053311522113      33");
    long_days.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 12);
    start(long_days).press(Key::page_down, 2);
    // Both windows must show period 5 in the same row, since scrolling one scrolls the others.
    EXPECT_THAT(user.row(5), testing::ContainsRegex("│05│.*│05│"));
    // Period 12, the last of 6 + 6, holds the only lesson; the class window shows its subject and
    // the teacher window its class.
    user.press(Key::down, 9);
    EXPECT_THAT(user.row(9), testing::ContainsRegex("│12│MAT│.*│12│5A │"));
}

TEST_F(TimetableViewTest, AnotherWeekShowsItsOwnLessons) {
    school.week_types(2).lesson_group("B", " X");
    // Group B is marked for the second week type only, so this lesson must be absent from the week
    // of 7.9. and appear in that of 14.9.
    school.lesson(9, 1, {"5A", "LIA", "GEO"}).in_group("B").placed(1, 3);
    start(school).press(Key::down, 2);
    EXPECT_THAT(user.screen(), DoesNotShow("GEO"));
    user.click("7.9.SG-A").type("14.9.\n").press(Key::escape);
    EXPECT_THAT(user.row(8), Shows("│03│GEO│"));
    EXPECT_THAT(user.screen(), Shows("Período: B"));
}

TEST_F(TimetableViewTest, ShiftF10LeadsToTheInteractiveTimetableAndBack) {
    // Right chooses lesson 2 on Tuesday, and control-right moves on to the teacher window. The
    // interactive timetable must open with that lesson.
    start(school).press(Key::right).press(Key::control_right).press(Key::shift_f10);
    EXPECT_THAT(user.row(1), Shows("Horário Interactivo"));
    EXPECT_THAT(user.row(4), testing::StartsWith("A 02"));
    // F7 changes the teacher and leaves 5A alone, which shows that the cursor came back to the
    // window it had left.
    user.press(Key::shift_f10).press(Key::f7);
    EXPECT_THAT(user.row(1), Shows("Visualização de horários"));
    EXPECT_THAT(user.row(3), testing::ContainsRegex("5A.*EVA"));
}

TEST_F(TimetableViewTest, AMenuItemOfAKeyExplainsItInWholeSentencesUntilTheMenuCloses) {
    const std::string prompt = "Visualização: escolha a célula com as setas";
    start(school).menu_hover("de uma Turma");
    EXPECT_THAT(user.screen(), Shows("Pede a abreviatura de uma turma e mostra o seu horário na "
                                     "janela do cursor.\n"));
    // Its help begins with a sentence longer than the line: the key's own line stands in for it.
    user.menu_hover("Outro conteúdo");
    EXPECT_THAT(user.screen(), AllOf(Shows("\nOutro conteúdo nas células"),
                                     Not(Shows("Muda o que as células mostram"))));
    user.menu_hover("Horário seguinte");
    EXPECT_THAT(user.screen(), AllOf(Shows("Passa à turma"), Not(Shows(prompt))));
    // A hover without an item stands for the closed menu, and brings the prompt back.
    user.send(MenuItemHovered{});
    EXPECT_THAT(user.screen(), AllOf(Shows(prompt), Not(Shows("Passa à turma"))));
}

TEST_F(TimetableViewTest, AMovedWindowGoesBackToTheStandardLayout) {
    // The drag takes the title of the first window from row 3 to row 8, and four columns to the
    // right.
    start(school).drag({3, 10}, {8, 14});
    EXPECT_THAT(user.row(8), Shows("5A─TL:5"));
    user.menu("Criar janela standard");
    EXPECT_THAT(user.row(3), testing::StartsWith("┌────────5A─TL:5─TLN:1─┐"));
}

TEST_F(TimetableViewTest, ASchoolWithoutRoomsHasAnEmptyThirdWindow) {
    SchoolBuilder without_rooms;
    without_rooms.lesson(1, 1, {"5A", "ANA", "MAT"}).placed(1, 1);
    start(without_rooms).press(Key::control_left);
    for (const Key key : {Key::f7, Key::f9, Key::f10, Key::shift_f4, Key::down, Key::shift_f10,
                          Key::escape, Key::f5, Key::enter})
        user.press(key);
    // After all these keys the first two windows still show subject and class, and the third has
    // period numbers but an empty cell.
    EXPECT_THAT(user.row(6), testing::ContainsRegex("│01│MAT│.*│01│5A │.*│01│   │"));
}

}  // namespace
}  // namespace kadro::timetable_screens
