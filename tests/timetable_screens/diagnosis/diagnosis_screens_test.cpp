/*
 * Drives the diagnosis screens as a user would, through menus, keys and clicks, and checks the
 * text on the screen, the printed files and the saved header. A test first fills `school` and then
 * calls `open()`, which starts the program with that data and goes to the list of diagnoses. Items
 * read as class, day and period: 5A/SG2 is the second period of Monday for class 5A.
 */
#include "data_format/elements.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/item_layout.h"
#include "timetable_screens/module_fixture.h"
#include "timetable_screens/program/commands.h"

namespace kadro::timetable_screens {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The command number of the diagnosis that lists the gaps of the classes.
constexpr int class_gaps = 1158;

class DiagnosisScreens : public MainMenu2Fixture {
protected:
    // The program starts in the timetable view, which is why the tests expect "Visualização de
    // horários" when they leave the diagnoses.
    DiagnosisScreens() { school.start_letter(StartLetter::view); }

    /// Both classes have a gap.
    void gaps_add() {
        // With 1.1 and 1.3 placed, period 2 of Monday is the gap, shown as 5A/SG2. The next lesson
        // leaves period 3 of Tuesday free in the same way, shown as 5B/TE3.
        school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(1, 3);
        school.lesson(2, 2, {"5B", "RUI", "POR"}).placed(2, 2).placed(2, 4);
    }
    ScriptedUser& open() { return start(school).menu(command::diagnosis); }

    SchoolBuilder school{{.morning_periods = 5, .afternoon_periods = 3}};
};

TEST_F(DiagnosisScreens, EveryDiagnosisOfASoundTimetableSaysSo) {
    // Data that give every diagnosis something to test.
    school.header("B2", school_details::diagnosis_threshold, "0");
    school.header("B5", weight_field::last_morning_period_limit.field, "1");
    school.header("B5", weight_field::main_subject_boundary.field, "3");
    school.header("B3", week_settings::first_period_number, "0");
    school.subject("MAT").options("H").subject("EF").options("G");
    school.room("R1")
        .with("R1", room_data::travel_symbol, "A")
        .with("R1", room_data::capacity, "030");
    school.teacher("ANA").with("L5", teacher_duties::free_marginal_periods, "1");
    school.subject("MAT").with("F1", subject_data::class_succession, "A");
    // The two periods are neighbours, so the class has no gap and the double is kept.
    school.lesson(1, 2, {"5A", "ANA", "MAT", "R1"}).doubles(1, 1).placed(1, 1).placed(1, 2);
    // Compares the school with its own file. The diagnoses of changes need a finished comparison,
    // or they answer with a message instead of a result.
    open().menu(command::timetable_compare).choose_file("ZODAT.ZOK").yes();

    for (const engine::Diagnosis& diagnosis : engine::diagnosis_table())
        EXPECT_THAT(user.menu(diagnosis.id).screen(), Shows("Maravilha !")) << diagnosis.id;
    // Periods count from 0 here, so a boundary after the third period reads 0 - 2.
    EXPECT_THAT(user.menu("Disciplina principal não ficou entre os TL 0 - 2").screen(),
                Shows("Diagnóstico das Disciplinas"));
}

TEST_F(DiagnosisScreens, TheListsLeadDownToADiagnosisAndEscapeLeadsBackUp) {
    gaps_add();
    // Two lists lie above a diagnosis: the first Enter opens a group, the second a diagnosis in
    // it.
    open().press(Key::down, 2).press(Key::enter).press(Key::down, 3).press(Key::enter);
    EXPECT_THAT(user.screen(), AllOf(Shows("5A/SG2,5B/TE3"), Shows("Número: 2")));
    EXPECT_THAT(user.press(Key::escape).screen(),
                AllOf(Shows("deste grupo"), Not(Shows("salas deslocadas"))));
    EXPECT_THAT(user.press(Key::enter).screen(), Shows("5A/SG2")) << "the choice is remembered";
    // One Escape for each level: the diagnosis, its group and the list of groups.
    EXPECT_THAT(user.press(Key::escape, 3).screen(), Shows("Visualização de horários"));
}

TEST_F(DiagnosisScreens, ARunStepsThroughTheDiagnosesThatReachTheThreshold) {
    gaps_add();
    // A weight of 4 reaches the threshold of 3 typed below, so the run includes the class gaps.
    school.header("B3", weight_field::class_gaps.field, "4");
    open().menu(command::all_diagnoses).type("3\n");
    // The run begins with the unplaced lessons, and finds none because both lessons have their two
    // periods placed.
    EXPECT_THAT(user.screen(), AllOf(Shows("não colocados"), Shows("Maravilha")));
    EXPECT_THAT(user.press(Key::control_page_down).screen(), Shows("5A/SG2"));
    EXPECT_THAT(user.press(Key::page_up).screen(), Shows("Aulas sem professores"));
    EXPECT_THAT(user.press(Key::enter, 2).screen(), Shows("Colisão de turmas"));

    // A diagnosis chosen by its number is still held to the threshold of the run, and one with a
    // lower weight gives a message.
    EXPECT_THAT(user.menu(1653).screen(), Shows("ponderação é inferior a 3"));
    user.ok().menu(command::to_main_menu_1);
    EXPECT_EQ(header_in("B2").character(school_details::diagnosis_threshold), '3');
}

TEST_F(DiagnosisScreens, EscapeOnTheThresholdEndsTheRunAndKeepsTheOneTyped) {
    gaps_add();
    // No Enter follows the 5: Escape has to keep the typed threshold although it ends the run.
    open().menu(command::all_diagnoses).type("5").press(Key::escape);
    EXPECT_THAT(user.screen(), Not(Shows("não colocados")));
    user.menu(command::to_main_menu_1);
    EXPECT_EQ(header_in("B2").character(school_details::diagnosis_threshold), '5');
}

TEST_F(DiagnosisScreens, AnItemLeadsToItsTimetableAndBack) {
    gaps_add();
    // F10 opens the timetable of the current item, at first that of 5A, whose only subject is MAT.
    open().menu(class_gaps).press(Key::f10);
    EXPECT_THAT(user.screen(), AllOf(Shows("MAT"), Not(Shows("POR"))));
    EXPECT_THAT(user.click("5B/TE3").screen(), AllOf(Shows("POR"), Not(Shows("MAT"))));
    // The view opens on 5B, the class of the item clicked last, and Escape leads back to the
    // diagnosis for the next key.
    EXPECT_THAT(user.press(Key::f5).screen(), AllOf(Shows("Visualização"), Shows("POR")));
    EXPECT_THAT(user.press(Key::escape).press(Key::f3).screen(), Shows("Valoração"));
    EXPECT_THAT(user.press(Key::enter).press(Key::f2).screen(), Shows("saltando os que"));
    EXPECT_THAT(user.press(Key::escape).press(Key::f6).screen(), Shows("Horário Interactivo"));
    EXPECT_THAT(user.menu(command::diagnosis).screen(), Shows("Todos os diagnósticos"));
}

TEST_F(DiagnosisScreens, OnlyTheChosenWeeksAreDiagnosed) {
    // The groups meet in different weeks, so each class has its gap in one week only: 5A in the
    // first and 5B in the second.
    school.week_types(2).lesson_group("SA", "X").lesson_group("SB", " X");
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).in_group("SA").placed(1, 1).placed(1, 3);
    school.lesson(2, 2, {"5B", "RUI", "POR"}).in_group("SB").placed(2, 2).placed(2, 4);
    EXPECT_THAT(open().menu(class_gaps).screen(), AllOf(Shows("5A/SG2"), Not(Shows("5B"))));
    // Until here the first week is diagnosed. These keys change the choice to the second.
    user.press(Key::f9).press(Key::page_down).type("\n").press(Key::page_down);
    EXPECT_THAT(user.press(Key::f8).screen(), AllOf(Shows("5B/TE3"), Not(Shows("5A"))));
    // The choice of weeks has to hold for the other screens too, and for a diagnosis opened anew.
    EXPECT_THAT(user.menu(command::global_classes).screen(), AllOf(Shows("5B"), Not(Shows("5A"))));
    EXPECT_THAT(user.menu(class_gaps).screen(), AllOf(Shows("5B/TE3"), Not(Shows("5A"))));
}

TEST_F(DiagnosisScreens, PrintsOneDiagnosisOrAWholeRunWithoutWaiting) {
    gaps_add();
    open().menu(class_gaps).press(Key::f4).type("um.lst\n");
    EXPECT_THAT(user.screen(), Shows("5A/SG2"));
    // The title and the lines of the list, and neither the group nor how to read the items.
    EXPECT_THAT(
        user.files().content("um.lst"),
        AllOf(HasSubstr("\r\n'Furos' nos hor\xA0rios das Turmas.\r\n 5A/SG2,5B/TE3\r\n\x1A"),
              Not(HasSubstr("Diagn")), Not(HasSubstr("Turma/Dia"))));

    // One F8 prints the whole run into one file. No key is sent between the diagnoses, and the
    // screen is back at the list afterwards.
    user.menu(command::all_diagnoses).press(Key::f8).type("td.lst\n");
    EXPECT_THAT(user.files().content("td.lst"),
                AllOf(HasSubstr("Maravilha"), HasSubstr("5A/MAT/SG,5B/POR/TE")));
    // A diagnosis without items prints its "Maravilha !", then a blank line, then the next title.
    EXPECT_THAT(
        user.files().content("td.lst"),
        AllOf(HasSubstr("Maravilha !\r\n\r\nAulas sem professores\r\n"), Not(HasSubstr("Diagn"))));
    EXPECT_THAT(user.screen(), Shows("Todos os diagnósticos"));
}

TEST_F(DiagnosisScreens, ALongListScrollsToItsLastItem) {
    // Quotient and remainder give each lesson its own pair of class and subject: lesson 20 is T1
    // with D0, lesson 399 is T19 with D19.
    for (int number = 1; number <= 400; ++number)
        school.lesson(number, 1,
                      {'T' + std::to_string(number / 20), "?", 'D' + std::to_string(number % 20)});
    open().menu(1103);
    // The count covers the whole list, while the last item, lesson 400 with its one period, is
    // still below the screen.
    EXPECT_THAT(user.screen(), AllOf(Shows("Número: 400"), Not(Shows("400(1)"))));
    EXPECT_THAT(user.press(Key::down, 50).screen(), Shows("400(1)"));
}

TEST(ItemLayout, WrapsBeforeAnItemThatDoesNotFit) {
    const engine::DiagnosisItem items[] = {{"12345"}, {"abc", true}, {"123456789"}, {"xy"}};
    const ItemLayout layout(items, 100, 12);
    // The width is 12. "12345,abc*" has 10 characters, so the next item starts a new line, and
    // "123456789,xy" fills its line exactly. The star comes from the item's flag.
    EXPECT_THAT(layout.lines(), ElementsAre("12345,abc*", "123456789,xy"));
    // Item 3 starts 10 characters into its line. The first line ends just before that, so its last
    // item, number 1, is the nearest.
    EXPECT_EQ(layout.item_nearest(0, layout.place(3).column), 1);
    EXPECT_EQ(layout.item_nearest(2, 0), std::nullopt);
}

TEST_F(DiagnosisScreens, ChangesAreListedOnlyAfterAWholeComparison) {
    // Copied before `gaps_add`, since the older school gives lessons 1 and 2 itself. They differ
    // only in lesson 2, at 2.3 before and at 2.4 now, so just 5B and RUI count as changed.
    SchoolBuilder before = school;
    before.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(1, 1).placed(1, 3);
    before.lesson(2, 2, {"5B", "RUI", "POR"}).placed(2, 2).placed(2, 3);
    user.files().put("ANTES.ZOK", before.file_bytes());
    // Nothing but an end-of-file mark, so the file can be opened but holds no school.
    user.files().put("VAZIO.ZOK", "\x1A");
    gaps_add();

    open().menu(command::timetable_compare).choose_file("ANTES.ZOK").no();
    EXPECT_THAT(user.screen(), AllOf(Shows("Horários alterados"), Shows("5B"), Not(Shows("5A"))));
    EXPECT_THAT(user.menu(1504).screen(), AllOf(Shows("RUI"), Not(Shows("ANA"))));

    user.menu(command::timetable_compare).choose_file("VAZIO.ZOK").no();
    EXPECT_THAT(user.screen(), Shows("Erro no ficheiro VAZIO.ZOK"));
    // The failed comparison also discards the result of the good one before it: the list that just
    // showed RUI now has nothing to show.
    EXPECT_THAT(user.ok().menu(1504).screen(), Shows("Não foi processada nenhuma comparação"));
    EXPECT_THAT(user.ok().screen(), Shows("Visualização de horários"));
}

TEST_F(DiagnosisScreens, TheGlobalDiagnosisShowsTheWorstPeriodsOfATeacher) {
    gaps_add();
    // Two wishes that the timetable does not meet: the stronger for 4.1, shown as QI-01, the
    // weaker for 5.2, shown as SE-02.
    school.teacher("RUI").request(3, 4, 1).request(1, 5, 2);
    open().menu(command::global_teachers);
    // The unmet wishes put RUI above ANA, though both have one gap.
    EXPECT_LT(user.position_of("RUI   ").row, user.position_of("ANA   ").row);
    // The overview has only the worst period of a teacher. Enter lists the others as well.
    EXPECT_THAT(user.screen(), AllOf(Shows("QI-01"), Not(Shows("SE-02"))));
    EXPECT_THAT(user.press(Key::enter).ok().screen(), Shows("SE-02"));
    EXPECT_THAT(user.press(Key::page_down).screen(), Not(Shows("SE-02")));
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Todos os diagnósticos"));
}

TEST_F(DiagnosisScreens, CountsLunchBreaksAndFreeDays) {
    // With five morning periods, 2.4 is before lunch and 2.6 after it. Only 2.5 is free between
    // them, a lunch break of one period on Tuesday.
    school.lesson(1, 2, {"5A", "ANA", "MAT"}).placed(2, 4).placed(2, 6);
    school.school_class("5A").with("K2", class_pupils::boys, "027");
    school.with("K1", class_limits::max_lunch_periods, "1");
    school.teacher("ANA").day_request(-2, 3, 'T');
    EXPECT_THAT(open().menu(command::lunch_statistics).screen(), Shows("TE                   1"));
    // F4 counts pupils instead of classes: one class with 27 boys gives 27.
    EXPECT_THAT(user.press(Key::f4).screen(), Shows("TE                  27"));

    EXPECT_THAT(user.menu(command::free_day_statistics).screen(),
                Shows("Requisitos  -2: desejados:    1, conseguidos:    1"));
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Manhãs:"));
    EXPECT_THAT(user.press(Key::enter).screen(), Shows("Tardes:"));
}

// Starts the program at once, so these tests choose their command from the timetable view and do
// not call `open()`.
class CouplingScreen : public DiagnosisScreens {
protected:
    CouplingScreen() {
        // Lesson 1 ties ANA and RUI together. Lesson 2 joins the group through ANA and lessons 3
        // to 7 through RUI, which makes 4 + 6 = 10 periods in one group.
        school.lesson(1, 4, {"6A", "ANA", "EF"}).coupled({"6A", "RUI", "EF"});
        for (int number = 2; number <= 7; ++number)
            school.lesson(number, 1,
                          {"5A", number == 2 ? "ANA" : "RUI", 'D' + std::to_string(number)});
        start(school);
    }
};

TEST_F(CouplingScreen, ListsTheGroupsWithTheirTeachers) {
    EXPECT_THAT(user.menu(command::coupling_analysis).screen(),
                Shows(" 1  10  01(ANA/4) 02(ANA/1) 03(RUI/1)"));
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Visualização de horários"));
}

TEST_F(CouplingScreen, CanBePausedAndStopped) {
    // The key is planned before the command is chosen, because the analysis polls for keys while
    // it works and does not wait for one.
    user.at_poll(1, Key::escape).menu(command::coupling_analysis);
    EXPECT_THAT(user.screen(), Shows("para continuar"));
    EXPECT_THAT(user.press(Key::enter).screen(), Shows("01(ANA/4)"));

    // F10 ends the analysis for good, so the view comes back without a result.
    user.press(Key::escape).at_poll(1, Key::f10).menu(command::coupling_analysis);
    EXPECT_THAT(user.screen(), Shows("Visualização de horários"));
}

}  // namespace
}  // namespace kadro::timetable_screens
