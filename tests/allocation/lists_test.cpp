/*
 * Works the program's element and lesson lists, with their panels and dialogs, and compares the
 * screen and the saved data with what the keys should have done. The fixture's three lessons
 * differ in the ways that the tests need: two can be coupled, the third has other periods and no
 * teacher yet. list_open() needs a started program, so start() comes first, and additions to the
 * school come before that. After the keys, saved() yields the records, which lessons_of() or
 * qualifications_read() make comparable.
 */
#include "allocation/qualifications/qualification.h"
#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "support/text_sets.h"
#include "vardin_test.h"

namespace kadro::allocation {
namespace {

using testing::ElementsAre;

class VardinLists : public VardinTest {
protected:
    // ANA owes 20.00 and has 2.00 from lesson 12; the balances below follow from that. Lesson 31
    // comes last, so a with() in a test that adds no lesson first applies to it.
    VardinLists() {
        school.teacher("ANA").with("L1", teacher_limits::obligation, "2000").record("L3MAT");
        school.lesson(12, 2, {"5A", "ANA", "MAT"});
        school.lesson(30, 2, {"5B", "RUI", "MAT"});
        school.lesson(31, 3, {"5B", "?", "MAT"});
    }
};

TEST(VardinTexts, EachNumberHasOneText) {
    EXPECT_THAT(numbers_in_two_sets(identity), testing::IsEmpty());
}

TEST_F(VardinLists, TwoLessonsAreCoupledAndDissolvedAgain) {
    start();
    list_open("Aulas").press(Key::shift_f2).type("31\n");
    // Lesson 12, under the cursor, has two periods and 31 has three. The question stays open after
    // the refusal and takes the 30 next.
    EXPECT_THAT(user.screen(), Shows("O número de T.Lectivos deve ser igual!"));
    user.type("30\n");
    EXPECT_THAT(lessons_of(saved()), ElementsAre("12x2 5A/ANA/MAT 5B/RUI/MAT", "31x3 5B/?/MAT"));

    user.press(Key::shift_f2).yes();
    // Dissolving pairs each class with each teacher: 2 * 2 = 4 lessons. They get new numbers after
    // the highest, 31, but stand where the coupled lesson stood, ahead of 31.
    EXPECT_THAT(lessons_of(saved()),
                ElementsAre("32x2 5A/ANA/MAT", "33x2 5B/ANA/MAT", "34x2 5A/RUI/MAT",
                            "35x2 5B/RUI/MAT", "31x3 5B/?/MAT"));
}

TEST_F(VardinLists, TheNextOpenLessonIsFoundAndWhatIsLeftIsListed) {
    start();
    list_open("Aulas").press(Key::control_f10).menu("Disciplinas");
    // The 3.00 are the open periods of lesson 31, the 18.00 what ANA, who is qualified, has left:
    // 20.00 - 2.00.
    EXPECT_THAT(user.screen(), Shows("MAT     3.00  18.00     500"));
    user.press(Key::escape).press(Key::control_f4).press(Key::enter);
    EXPECT_EQ(lessons_of(saved()).back(), "31x3 5B/ANA/MAT");
}

TEST_F(VardinLists, NoOpenLessonAfterTheLastIsSaidAndTheSayingStays) {
    start();
    // Two steps down lead to lesson 31, the last. It is open itself, but the search begins after
    // it.
    list_open("Aulas").press(Key::down).press(Key::down).press(Key::control_f4);
    EXPECT_THAT(user.screen(), Shows("Não encontrado"));
}

TEST_F(VardinLists, ATeacherIsDeletedOnlyWithHisLessons) {
    start();
    list_open("Professores").press(Key::f6).no();
    EXPECT_EQ(lessons_of(saved()).size(), 3u);
    user.press(Key::f6).yes().yes().yes();
    const records::RecordTable data = saved();
    EXPECT_EQ(data.element_find(ElementKind::teacher, "ANA"), records::no_record);
    EXPECT_EQ(lessons_of(data).size(), 2u);
}

TEST_F(VardinLists, ATeacherWhomAFixedLessonNamesStaysAndTheLessonIsNamed) {
    school.lesson(40, 1, {"5A", "ANA", "EV"}).with("U0", lesson_head::locked, "!");
    start();
    list_open("Professores").press(Key::f6).yes().yes();
    // The lesson that blocks the deletion is named by its number, 40.
    EXPECT_THAT(user.screen(), Shows("1 aulas: 40"));
    user.ok();
    const records::RecordTable data = saved();
    EXPECT_NE(data.element_find(ElementKind::teacher, "ANA"), records::no_record);
    // Lesson 12, which is not fixed, has been deleted even though ANA herself stays.
    EXPECT_THAT(lessons_of(data),
                ElementsAre("30x2 5B/RUI/MAT", "31x3 5B/?/MAT", "40x1 5A/ANA/EV"));
}

TEST_F(VardinLists, ThePanelShowsLoadAndBalance) {
    start();
    // The load of 2.00 less the obligation of 20.00 gives -18.00.
    EXPECT_THAT(list_open("Professores").press(Key::shift_f8).row(5), Shows("2.00 -18.00"));
    EXPECT_THAT(user.press(Key::shift_f8).row(5), DoesNotShow("-18.00"));
}

TEST_F(VardinLists, ThePanelsStandBesideTheColumnsOfTheTeachers) {
    // Naming ANA again continues her existing entry and adds no second teacher.
    school.teacher("ANA")
        .with("L1", teacher_limits::department, "DMAT")
        .with("L4", teacher_personal::status, "EFECT");
    start();
    list_open("Professores").press(Key::shift_f8);
    EXPECT_THAT(user.row(5), Shows("DMAT"));
    EXPECT_THAT(user.row(5), Shows("2.00 -18.00"));
    user.press(Key::shift_f8);
    for (int field = 0; field < 5; ++field)
        user.press(PhysicalKey::tab);
    user.press(Key::shift_f8);
    EXPECT_THAT(user.row(5), Shows("EFECT"));
    EXPECT_THAT(user.screen(), Shows("REAL"));
}

TEST_F(VardinLists, TheSumLineFollowsTheColumnOfTheCursor) {
    start();
    list_open("Aulas").press(Key::shift_f8).click("ANA");
    EXPECT_THAT(user.screen(),
                Shows("2.00 horas, 20.00 Temp.Lect.obrigatórios, 2.00 TL.possíveis"));
    // On the class column the line sums 5B instead. Of its five periods the three of lesson 31
    // have no teacher.
    EXPECT_THAT(user.click("5B").screen(), Shows("(e de estas 3.00 por colocar)"));
}

TEST_F(VardinLists, TheListOfLessonsEndsAboveTheDetailsOfTheLoads) {
    for (int number = 40; number < 52; ++number)
        school.lesson(number, 1, {"5A", "ANA", "MAT"});
    start();
    list_open("Aulas").press(Key::shift_f8).click("ANA");
    EXPECT_THAT(user.screen(), Shows("por lançar (Prof.)"));
    // The first lesson stands on row 5, so row 12 holds the eighth: 12, 30, 31, 40, 41, 42, 43,
    // 44. Lesson 45 on row 13 has to give way to the details and returns when they close.
    EXPECT_THAT(user.row(12), Shows("44    1  5A"));
    EXPECT_THAT(user.row(13), DoesNotShow("45"));
    EXPECT_THAT(user.press(Key::shift_f8).row(13), Shows("45    1  5A"));
}

TEST_F(VardinLists, QualificationsBeyondTheWindowSurviveAnEdit) {
    school.teacher("ANA");
    // Seven records of two qualifications each, with the MAT of the fixture, make fifteen.
    for (int pair = 0; pair < 7; ++pair)
        school.record("L3A*            B*");
    start();
    list_open("Professores").press(Key::shift_f5).type("nada\n");
    EXPECT_THAT(user.screen(), Shows("NADA"));
    user.type("mat\n5\n9\n").press(Key::escape);

    const records::RecordTable data = saved();
    const auto slots = qualifications_read(data, data.element_find(ElementKind::teacher, "ANA"));
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(slots.size(), 15u);
    EXPECT_EQ(slots.front(), (Qualification{"MAT  ", "5 ", "9 "}));
}

TEST_F(VardinLists, AQualificationFromAGradeAboveItsLastIsRefused) {
    start();
    list_open("Professores").press(Key::shift_f5).type("\n9\n5\n");
    EXPECT_THAT(user.screen(), Shows("MIN > MAX"));
    // Only the last grade is typed again; the 9 entered before it is kept.
    user.press_control('U').type("12\n").press(Key::escape);
    const records::RecordTable data = saved();
    EXPECT_THAT(qualifications_read(data, data.element_find(ElementKind::teacher, "ANA")),
                ElementsAre(Qualification{"MAT  ", "9 ", "12"}));
}

TEST_F(VardinLists, ASeriesChangeKeepsToTheSelection) {
    school.lesson(40, 1, {"5A", "?", "MAT"});
    start();
    list_open("Aulas")
        .click("5B")
        .press(Key::f7)
        .click("?")
        .press(Key::shift_f4)
        .ok()
        .type("?\nANA\n");
    // Lesson 31 alone changes: 30 is in the selection but has RUI, and 40 is open but belongs to
    // 5A, outside the selection.
    EXPECT_THAT(lessons_of(saved()), ElementsAre("12x2 5A/ANA/MAT", "30x2 5B/RUI/MAT",
                                                 "31x3 5B/ANA/MAT", "40x1 5A/?/MAT"));
}

TEST_F(VardinLists, ASeriesChangeOfOpenLinesLeavesThoseThatOnlyAddAClass) {
    school.lesson(40, 1, {"5A", "?", "MAT"}).coupled({"5B"});
    start();
    list_open("Aulas").click("?").press(Key::shift_f4).ok().type("?\nANA\n");
    // The second line has a blank teacher, not "?", so the replacement passes over it.
    EXPECT_EQ(lessons_of(saved()).back(), "40x1 5A/ANA/MAT 5B//");
}

TEST_F(VardinLists, TheSchoolsTotalsCountEveryClassAndTeacher) {
    school.lesson(50, 3, {"5A", "ANA", "MAT"}).options("I").coupled({"5B"});
    start().menu("Dados do Estabelecimento").press(Key::f8);
    // A coupled lesson counts once for each class: 2 + 2 + 3 for lessons 12, 30 and 31 make 7, and
    // 3 * 2 for lesson 50 with its option make 6, together 13.
    EXPECT_THAT(user.screen(), Shows("T.L. - Turmas         13         7         6"));
}

TEST_F(VardinLists, ARequestGoesToMainMenuIIWithTheWayBack) {
    start().close().menu("Optimização").press(Key::confirm);
    ASSERT_EQ(user.exit_code(), 16);
    const DataRecord request = stored()[module_request::position];
    EXPECT_EQ(request.character(module_request::start_letter), 'H');
    EXPECT_EQ(request.character(module_request::hand_over), 'M');
    EXPECT_EQ(request.number(module_request::counter), 1);
}

TEST_F(VardinLists, TheChosenDayOfTheFileMarksTheLessonsThatDoNotHoldOnIt) {
    // Month comes before day in the file: "0104" is 4 January, shown as 04.01. The chosen day
    // "1001" is 1 October, before lesson 31 begins.
    school.with("U4", lesson_dates::valid_from, "0104");
    school.header("C9", school_year::chosen_day, "1001");
    start();
    EXPECT_THAT(list_open("Aulas").screen(), Shows("04.01.          L 3"));

    // A day chosen in the school's data holds at once, and so does the year that it lies in.
    user.press(Key::escape).press(Key::escape).menu("Dados do Estabelecimento");
    // Four empty entries pass over the fields ahead of the day. 1 February lies after 4 January,
    // so the lesson holds and its mark disappears.
    user.type("\n\n\n\n01.02.\n");
    user.press(Key::escape);
    EXPECT_THAT(list_open("Aulas").screen(), DoesNotShow("L 3"));
}

}  // namespace
}  // namespace kadro::allocation
