/*
 * Works the lesson table by keyboard and checks the outcome in two places: on the text screen
 * while the user is in the table, and in the saved records, which lessons_of() turns into short
 * strings. The fixture supplies one small school. A test first adds its own lessons, elements or
 * layout settings to it, then calls open(), and after that speaks only to the user. Screen rows
 * are absolute, so a change in the height of a table row or in the order of the elements shifts
 * many expectations at once. The last test loads layouts directly, without a screen.
 */
#include "allocation/table/table_layout.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "vardin_test.h"

namespace kadro::allocation {
namespace {

using testing::ElementsAre;

// By default classes are the rows and subjects the columns. A cell shows the sum of its periods, a
// slash and the periods of the lesson in view, with that lesson's teacher on the line below. With
// its rule a table row takes three screen lines, so 5A stands on row 4, 5B on 7, 5C on 10 and 5D
// on 13.
class LessonTable : public VardinTest {
protected:
    LessonTable() {
        school.school_class("5A").school_class("5B").subject("MAT").subject("POR").subject("EF");
        // The obligation is written in hundredths: "0550" shows as 5.50. ANA and EVA are qualified
        // for MAT alone and RUI for nothing, which the tests of proposals and warnings rely on.
        school.teacher("ANA").with("L1", teacher_limits::obligation, "0550").record("L3MAT");
        school.teacher("EVA").with("L1", teacher_limits::obligation, "0400").record("L3MAT");
        school.teacher("RUI").with("L1", teacher_limits::obligation, "2200");
        // Lesson 1 has four periods while 2 and 3 have two each, which gives the coupling tests
        // one pair to refuse and one to accept.
        school.lesson(1, 4, {"5B", "ANA", "MAT"});
        school.lesson(2, 2, {"5A", "RUI", "EF"});
        school.lesson(3, 2, {"5B", "RUI", "EF"});
    }

    // The cursor starts on the cell of 5A and MAT, which is empty in the plain school. The arrow
    // keys in the tests are counted from there.
    ScriptedUser& open() { return start().menu("Tabela das Aulas"); }
};

TEST_F(LessonTable, ALessonIsOpenedAndGetsTheFreestQualifiedTeacher) {
    open().press(Key::f3).type("3\n").press(Key::escape);
    EXPECT_THAT(user.row(4), Shows("5A   ║3 /3 │     │2 /2 │"));

    user.press(Key::f4);
    // The balance is load less obligation: 0.00 - 4.00 for EVA and 4.00 - 5.50 for ANA. EVA lacks
    // more, so she is proposed first.
    EXPECT_THAT(user.row(5), Shows("EVA      4.00   0.00    -4.00"));
    EXPECT_THAT(user.row(6), Shows("ANA      5.50   4.00    -1.50"));
    EXPECT_THAT(user.screen(), DoesNotShow("(RUI  )"));
    // A second list key adds the teachers without the qualification, set in parentheses.
    EXPECT_THAT(user.press(Key::f2).screen(), Shows("(RUI  )"));
    EXPECT_THAT(user.press(Key::down).press(Key::f4).screen(), Shows("MAT    4.00"));
    user.press(Key::up).press(Key::enter);

    const records::RecordTable data = saved();
    // The new lesson takes the number after the highest one, 3, and stands last.
    EXPECT_EQ(lessons_of(data).back(), "4x3 5A/EVA/MAT");
    EXPECT_EQ(data.record_type_count(ElementKind::teacher), 3);
    EXPECT_TRUE(data[module_request::position].is_blank(module_request::validated_by));
}

TEST_F(LessonTable, TheTeachersPanelsStandSideBySideAndHideNoneOfTheirRows) {
    // Twelve subjects fill the subject panel down to the rows where the statistic panel begins.
    for (int number = 4; number <= 14; ++number)
        school.lesson(number, 1, {"5A", "ANA", 'D' + std::to_string(number)});
    // The cell of 5B and MAT holds ANA's lesson 1, so the panels opened from it are hers.
    open().press(Key::down).press(Key::f5).press(Key::f4).press(Key::down);
    user.press(Key::f4).press(Key::f5);
    for (const std::string_view subject : {"D12    1.00", "D13    1.00", "D14    1.00"})
        EXPECT_THAT(user.screen(), Shows(subject));
    // Four periods of lesson 1 and eleven lessons of one period, 4 to 14, make 15.00.
    EXPECT_THAT(user.screen(), Shows("│  15.00│"));
}

TEST_F(LessonTable, ACellKeepsShowingTheLessonThatWasWorkedOn) {
    school.lesson(4, 1, {"5B", "?", "MAT"});
    open().press(Key::down).press(Key::f5).press(Key::f4);
    // The sum is 4 + 1 = 5. After F5 the cell is on lesson 4, hence the 1 behind the slash; a cell
    // that fell back to its first lesson would show 4 there.
    EXPECT_THAT(user.row(7), Shows("5B   ║5 /1 │"));
    EXPECT_THAT(user.press(Key::enter).row(8), Shows("║EVA"));
}

TEST_F(LessonTable, TheLessonsOfACellArePagedBelowTheTable) {
    school.school_class("5C").school_class("5D").school_class("5E");
    school.lesson(4, 2, {"5D", "EVA", "POR"});
    for (int number = 5; number < 10; ++number)
        school.lesson(number, 1, {"5A", number % 2 == 0 ? "EVA" : "ANA", "MAT"});
    // The first cell now holds lessons 5 to 9, more than are in view at once below the table.
    open();
    EXPECT_THAT(user.row(13), Shows("5D   ║     │2 /2 │"));
    EXPECT_THAT(user.row(14),
                Shows("EVA  │     │     │     │     │     │     │     │     │     │"));
    EXPECT_THAT(user.screen(), Shows("│1  ANA    5"));
    EXPECT_THAT(user.screen(), Shows("│1  ANA    7"));
    // Four steps down from lesson 5 reach lesson 9, and lesson 5 leaves the view. The row of 5D
    // must stay where it is meanwhile.
    user.press(Key::f3).press(Key::down, 4);
    EXPECT_THAT(user.screen(), Shows("│1  ANA    9"));
    EXPECT_THAT(user.screen(), DoesNotShow("│1  ANA    5"));
    EXPECT_THAT(user.row(13), Shows("5D   ║     │2 /2 │"));
}

/// The table's last line, with its rule, stands above the window at the foot of the screen.
void expect_table_above_window(ScriptedUser& user) {
    // The last row with a double bar wins for the table, the first row with a corner for the
    // window. If no window is open, window_top stays 0 and the check fails, so a missing window
    // can't pass unnoticed.
    int table_end = 0;
    int window_top = 0;
    for (int row = LessonTableLayout::head_row; row <= 25; ++row) {
        const std::string text = user.row(row);
        if (text.find("║") != std::string::npos)
            table_end = row;
        if (window_top == 0 && text.find("┌") != std::string::npos)
            window_top = row;
    }
    EXPECT_LT(table_end, window_top) << user.screen();
}

TEST_F(LessonTable, TheWindowAtTheFootHidesNoCell) {
    school.school_class("5C").school_class("5D").school_class("5E");
    // With the three subjects of the fixture these make twelve, as many columns as the screen
    // holds. Lesson 4 lies in the last of them.
    for (const char* key : {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"})
        school.subject(key);
    school.lesson(4, 1, {"5D", "EVA", "S9"});
    open();
    expect_table_above_window(user);
    EXPECT_THAT(user.press(Key::control_home).screen(), Shows("Traços verticais ?"));
    expect_table_above_window(user);
    EXPECT_THAT(user.row(13), Shows("5D   ║"));
    EXPECT_THAT(user.row(13), Shows("│1 /1 │"));

    // From the corner, twelve steps lead to the head of the last column, where another window
    // opens than on the corner.
    EXPECT_THAT(user.press(Key::right, 12).screen(), Shows("Horas(Prof.) livres"));
    expect_table_above_window(user);

    // Rows of teachers leave room for their five lines.
    user.press(Key::control_home).type("LF\n").press(Key::down);
    EXPECT_THAT(user.screen(), Shows("por lançar (Prof.)"));
    expect_table_above_window(user);
    EXPECT_THAT(user.row(10), Shows("EVA  ║"));
}

TEST_F(LessonTable, ATeachersYearlyValueLeavesTheTableAboveIt) {
    // Teachers in rows of one screen line each, enough of them to reach the window.
    school.header("D1", load_settings::annual_periods, "1");
    // Without the name line and the rules a row shrinks from three screen lines to one, so the
    // twelve teachers stand directly below each other.
    school.header("D9", lesson_table_layout::row_kind, "L")
        .header("D9", lesson_table_layout::column_kind, "F")
        .header("D9", lesson_table_layout::name_line, "0")
        .header("D9", lesson_table_layout::row_rules, "0");
    for (int number = 1; number <= 9; ++number)
        school.teacher('T' + std::to_string(number));
    open().press(Key::left);
    EXPECT_THAT(user.screen(), Shows("Valor anual"));
    expect_table_above_window(user);
}

TEST_F(LessonTable, ALessonToCoupleShowsAllItsLinesBelowTheTable) {
    school.school_class("5C").school_class("5D").school_class("5E");
    school.lesson(4, 2, {"5A", "ANA", "POR"})
        .coupled({"5B", "EVA", "POR"})
        .coupled({"5C", "RUI", "POR"})
        .coupled({"5D", "ANA", "EF"})
        .coupled({"5E", "EVA", "EF"})
        .coupled({"5A", "RUI", "EF"});
    open().press(Key::right).press(Key::shift_f2);
    EXPECT_THAT(user.screen(), Shows("5B    EVA   POR"));
    EXPECT_THAT(user.screen(), Shows("5A    RUI   EF"));
    // Row 14 is the second line of 5D. Only the EF line names 5D, yet ANA shows under POR too: in
    // the table a coupled lesson counts for its classes with the subjects of its other lines as
    // well.
    EXPECT_THAT(user.row(14), Shows("      ║     │ANA  │ANA  │"));
    EXPECT_THAT(user.row(15), Shows("──────║─────┼"));
}

TEST_F(LessonTable, ALessonOfManyLinesToCoupleLosesNoneBesideTheCellsLessons) {
    const std::vector<std::string> classes{"5C", "5D", "5E", "5F", "5G", "5H", "5I", "5J", "5K"};
    for (const std::string& key : classes)
        school.school_class(key);
    auto& lesson = school.lesson(4, 2, {"5A", "ANA", "POR"});
    // Two lines for each of nine classes, with the first line, make nineteen.
    for (const std::string& key : classes)
        lesson.coupled({key, "EVA", "POR"}).coupled({key, "RUI", "EF"});
    open().press(Key::right).press(Key::shift_f2);
    for (const std::string& key : classes) {
        EXPECT_THAT(user.screen(), Shows(key + "    EVA   POR")) << user.screen();
        EXPECT_THAT(user.screen(), Shows(key + "    RUI   EF"));
    }
    // The cell's own list of lessons must remain visible beside the long lesson.
    EXPECT_THAT(user.screen(), Shows("│2  ANA    4"));
}

TEST_F(LessonTable, TheHelpWindowHoldsItsLinesWholeAndIsTheTablesAgainAfterTheBaseData) {
    EXPECT_THAT(open().press(Key::f2).screen(), Shows("aula em vista e o terceiro"));
    // F9 goes to the base data and Escape returns. The help asked for afterwards must be the
    // table's, not that of the list just left.
    user.press(Key::escape).press(Key::down).press(Key::f9).press(Key::escape);
    EXPECT_THAT(user.press(Key::f2).screen(), Shows("aula em vista e o terceiro"));
}

TEST_F(LessonTable, OnlyLessonsEmptiedHereAreDeleted) {
    // This lesson comes from the file with blank periods, unlike lesson 1, which the test empties
    // in the table.
    school.lesson(4, 1, {"5A", "RUI", "POR"}).with("U0", lesson_head::periods, "");
    EXPECT_THAT(start().screen(),
                Shows("Aula 4 da turma 5A (linha 69): tempos por semana em branco."));
    user.ok().menu("Tabela das Aulas").press(Key::down).press(Key::f6).yes();
    // The emptied lesson remains in its cell until the table is left; only then is it gone from
    // the data.
    EXPECT_THAT(user.row(7), Shows("0 /**"));
    user.press(Key::escape);
    // Lesson 1 is gone, but lesson 4 survives with nothing behind its "x", since it was already
    // blank when loaded.
    EXPECT_THAT(lessons_of(saved()),
                ElementsAre("2x2 5A/RUI/EF", "3x2 5B/RUI/EF", "4x 5A/RUI/POR"));
}

TEST_F(LessonTable, LettersInThePeriodsAreRefusedAndTheOldNumberStays) {
    open().press(Key::down).press(Key::right, 2).press(Key::f3).type("ab\n");
    EXPECT_THAT(user.screen(), Shows("Campo não numérico"));
    // Ctrl+U clears the refused letters, so that the 3 is not added to them.
    user.press_control('U').type("3\n").press(Key::escape);
    EXPECT_THAT(user.row(7), Shows("3 /3"));

    // Escape in the middle of an entry drops it, and the 3 entered before stays.
    user.press(Key::f3).type("x").press(Key::escape);
    EXPECT_THAT(user.row(7), Shows("3 /3"));
    EXPECT_THAT(lessons_of(saved()),
                ElementsAre("1x4 5B/ANA/MAT", "2x2 5A/RUI/EF", "3x3 5B/RUI/EF"));
}

TEST_F(LessonTable, ATeacherTypedIntoALessonIsToldWhenHeIsNotQualified) {
    // The leading line break passes over the periods and leaves them as they are. ANA is qualified
    // for MAT, not for EF, hence the question.
    open().press(Key::right, 2).press(Key::f3).type("\nANA\n");
    EXPECT_THAT(user.screen(), Shows("Habilitação do professor ?"));
    user.ok().press(Key::left, 2).press(Key::f3).type("\nEVA\n");
    EXPECT_THAT(user.screen(), DoesNotShow("Habilitação do professor ?"));
    // The message only warns: ANA is entered in lesson 2 all the same.
    EXPECT_THAT(lessons_of(saved()), testing::Contains("2x2 5A/ANA/EF"));
}

TEST_F(LessonTable, TwoCellsAreCoupledUnlessTheirPeriodsDiffer) {
    // The first Shift+F2 picks lesson 1 with four periods, the second meets lesson 3 with two and
    // is refused.
    open().press(Key::down).press(Key::shift_f2).press(Key::end).press(Key::shift_f2);
    EXPECT_THAT(user.screen(), Shows("O número de T.Lectivos deve ser igual!"));
    user.press(Key::shift_f2).press(Key::up).press(Key::shift_f2);
    // Lesson 3 was picked first and keeps its number; lesson 2 becomes its second line. Teacher
    // and subject are the same there, so that line holds just the class.
    EXPECT_THAT(lessons_of(saved()), ElementsAre("1x4 5B/ANA/MAT", "3x2 5B/RUI/EF 5A//"));
}

TEST_F(LessonTable, TheLessonToCoupleIsRememberedAcrossTheBaseData) {
    open().press(Key::down).press(Key::end).press(Key::shift_f2);
    user.press(Key::f9).press(Key::escape).press(Key::up).press(Key::shift_f2);
    EXPECT_THAT(lessons_of(saved()), ElementsAre("1x4 5B/ANA/MAT", "3x2 5B/RUI/EF 5A//"));
}

TEST_F(LessonTable, NothingChangesInViewOnlyModeOrInAFixedLesson) {
    school.lesson(4, 1, {"5A", "?", "MAT"}).with("U0", lesson_head::locked, "!");
    EXPECT_THAT(open().press(Key::f4).press(Key::enter).screen(), Shows("Aula definitiva"));
    EXPECT_THAT(user.ok().row(5), Shows("║?"));

    // The setting is read at the start, so the table has to be opened anew.
    user.files().put("CONFIG.ZO", padded("T0 11", 30) + "\r\n");
    EXPECT_THAT(open().press(Key::right).press(Key::f3).screen(), Shows("Modo de consulta"));
}

TEST_F(LessonTable, TheCornerChoosesTheKindsAndATeacherTakesAnOpenLesson) {
    school.lesson(4, 1, {"5A", "?", "MAT"});
    school.lesson(5, 1, {"5A", "?", "POR"});
    open().press(Key::control_home).type("pd\n");
    EXPECT_THAT(user.row(4), Shows("?    ║1 /1 │1 /1 │"));

    user.press(Key::down).type("eva\n").press(Key::f10);
    EXPECT_THAT(user.screen(), Shows("1   MAT   5A"));
    // EVA has no qualification for POR, so of the two open lessons she is offered only the one in
    // MAT.
    EXPECT_THAT(user.screen(), DoesNotShow("POR   5A"));
    user.press(Key::enter);
    const records::RecordTable data = saved();
    EXPECT_THAT(lessons_of(data), testing::Contains("4x1 5A/EVA/MAT"));
    // The letters "pd" typed in the corner are stored as "LF", teachers by subjects, with classes
    // (K) left for the cells.
    EXPECT_EQ(data[lesson_table_layout::position].text({3, 9}), "LFK25 111");
}

// The timetable numbers the lines without a teacher "?-1", "?-2", ... to tell them apart; to the
// table they are all the teacher "?".
TEST_F(LessonTable, NumberedLinesWithoutATeacherAreTheOpenTeachers) {
    school.lesson(4, 2, {"5B", "?-1", "MAT"});
    school.lesson(5, 3, {"5B", "?-1", "POR"});
    open().press(Key::control_home).type("pd\n");
    EXPECT_THAT(user.row(4), Shows("?    ║2 /2 │3 /3 │"));

    // Selecting the open lessons from a cell leaves their classes and subjects alone in view.
    user.press(Key::control_home).type("kd\n").press(Key::down).press(Key::right);
    user.press(Key::f7).type("?\n");
    EXPECT_THAT(user.row(2), Shows("MAT  │POR"));
    EXPECT_THAT(user.row(2), DoesNotShow("EF"));
    // The selection hides rows and columns but does not filter the cells: 6 is ANA's four periods
    // of lesson 1 plus the two open ones.
    EXPECT_THAT(user.row(4), Shows("5B   ║6 /4 │3 /3 │"));
    EXPECT_THAT(user.screen(), DoesNotShow("5A"));
}

TEST_F(LessonTable, AClassesOpenLessonLeadsToItsCellAndNoneIsSaid) {
    school.lesson(4, 1, {"5A", "?", "POR"});
    open().press(Key::left).press(Key::f10);
    EXPECT_THAT(user.screen(), Shows("1   POR   5A"));
    user.press(Key::enter).press(Key::f3);
    EXPECT_THAT(user.screen(), Shows("1  ?      4"));
    // Enter had moved the cursor to the POR column, so two steps left lead to the head of 5B,
    // which has no open lesson.
    user.press(Key::escape).press(Key::down).press(Key::left, 2).press(Key::f10);
    EXPECT_THAT(user.screen(), Shows("Não encontrado"));
}

TEST_F(LessonTable, SelectsHidesAndScrolls) {
    for (const char* key : {"6A", "6B", "6C", "6D", "6E"})
        school.school_class(key);
    // Seven classes don't fit. Row 13 is the fourth and last place, so the seventh class there
    // shows that the table has scrolled.
    EXPECT_THAT(open().press(Key::down, 6).row(13), Shows("6E"));
    // On the head of the MAT column F7 keeps only the classes with a lesson in MAT, here 5B. On
    // the corner it brings everything back.
    user.press(Key::control_home).press(Key::right).press(Key::f7);
    EXPECT_THAT(user.row(4), Shows("5B"));
    EXPECT_THAT(user.screen(), DoesNotShow("6A"));
    EXPECT_THAT(user.press(Key::shift_f6).row(2), DoesNotShow("MAT"));
    EXPECT_THAT(user.press(Key::control_home).press(Key::f7).row(2), Shows("MAT"));
}

TEST(LessonTableLayout, BoundsWhatTheFileHolds) {
    // A blank record gives the default width of 5. The row head with its bar takes 7 characters
    // and a column with its rule 6: 7 + 12 * 6 = 79 fits into 80, a thirteenth column would need
    // 85.
    EXPECT_EQ(lesson_matrix_layout_load(DataRecord("D9")).column_count(80), 12);
    // The width stands in the seventh character and is held between 2 and 5.
    EXPECT_EQ(lesson_matrix_layout_load(DataRecord("D9KFL 9")).cell_width, 5);
    EXPECT_EQ(lesson_matrix_layout_load(DataRecord("D9KFL 1")).cell_width, 2);
    EXPECT_EQ(lesson_matrix_layout_load(DataRecord("D9FF")).cell_kind(), ElementKind::teacher);
    // A letter that can't be a row kind falls back to classes.
    EXPECT_EQ(lesson_matrix_layout_load(DataRecord("D9RU")).row_kind, ElementKind::school_class);
}

}  // namespace
}  // namespace kadro::allocation
