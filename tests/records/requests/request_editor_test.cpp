/*
 * Drives the time request editor by keystrokes and checks both the screen and the records left
 * behind. open shows the list of a kind and presses F9 on its first element; start instead runs a
 * command directly. Typed values go field by field, each closed by Enter, and the tests leave the
 * editor with Escape before comparing the stored records. That is also when notices about affected
 * supervisions or lessons appear, and some of these must be confirmed before the test can go on.
 */
#include "records/requests/request_editor.h"

#include "records/entry/entry_fixture.h"
#include "records/requests/element_requests.h"

namespace kadro::records {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Five days of eight periods, the last two in the afternoon.
class RequestEditor : public EntryFixture {
protected:
    // Takes the lines by value, so the week record can be put in front without touching the
    // caller's list.
    static Lines school(Lines entities, const std::string& week = "B3050802") {
        entities.insert(entities.begin(), week);
        return entities;
    }

    void open(ElementKind kind, const Lines& lines) {
        list_open(kind, lines);
        user.press(Key::f9);
    }
};

TEST_F(RequestEditor, StoresWhatIsTypedInAllThreeForms) {
    open(ElementKind::school_class, school({"K05A", "K1", "TXNota", "K05B", "K1"}));
    // The first entry covers periods 1 to 2 of all days, the second one period, with its end left
    // blank. The day may be typed in lower case.
    user.type("-3\n*\n1\n2\n").type("+1\nsg\n5\n\n");
    EXPECT_THAT(user.screen(), Shows("SG -3-3    +1"));

    // The tabs lead to the other forms: first the three numbers of K4, then a part of a fixed day,
    // then a number of half days without a day.
    user.type("\t\t\t\t").type("3\n4\n2\n");
    user.type("-3\nQI\nT\n").type("-2\n \n2\nH\n");
    EXPECT_THAT(user.screen(), Shows("QI -3-3         / /"));
    user.press(Key::escape);

    // In 1415 the digits are form 1, weight 4 for +1, day 1 and period 5. Weights -3 to -1 are
    // stored as 1 to 3 and +1 to +3 as 4 to 6. The typed T is stored as N. K4 goes before the text
    // record and Z1 behind it.
    EXPECT_THAT(stored(), ElementsAre("K05A", "K1", "K4          3 4 2", "TXNota",
                                      "Z111*1 -*2 1415     214 N202H", "K05B", "K1"));
}

TEST_F(RequestEditor, LookingChangesNothing) {
    // The range runs to period 12 in a week of eight periods, and the second record has a form the
    // editor does not show. Both must survive being looked at.
    const Lines records{"K05A", "K1", "Z11111 -112", "Z19outro"};
    open(ElementKind::school_class, school(records));
    // Cleared after opening, so the last check covers what the editor does from here on.
    workspace->data().changed_set(false);
    EXPECT_THAT(user.screen(), Shows("SG -3-3-3-3-3-3-3-3"));
    user.press(Key::escape);
    EXPECT_EQ(stored(), records);
    EXPECT_FALSE(workspace->data().changed());
}

TEST_F(RequestEditor, ARequestWithoutADayIsNotDroppedInSilence) {
    open(ElementKind::room, school({"R0LAB", "R1"}));
    user.type("+3\n\n2\n4\n");
    EXPECT_THAT(user.screen(), Shows("Dia errado"));
}

TEST_F(RequestEditor, RefusesBadValuesAndUsesTheSchoolsPeriodNumbers) {
    open(ElementKind::room, school({"R0LAB", "R1"}, "B3050802" + std::string(19, ' ') + "0"));
    // +4 is one beyond what a room takes. SA is refused because the week has five days.
    user.type("+4\n");
    EXPECT_THAT(user.screen(), Shows("Ponderação errada"));
    user.type("-1\nSA\n");
    EXPECT_THAT(user.screen(), Shows("Dia errado"));
    user.type("0\n\n").type("\nTE\n\n\n");

    // H goes with requests that name no day; together with SG it is refused and nothing is stored.
    user.press(Key::left).type("-3\nSG\nH\n");
    EXPECT_THAT(user.screen(), Shows("Parte do dia inválida"));
    user.press(Key::escape);
    EXPECT_THAT(stored("Z"), ElementsAre("Z11321"));
}

TEST_F(RequestEditor, APartOfTheDayThatIsNoneIsRefused) {
    open(ElementKind::teacher, school({"L0ANA", "L1"}));
    // A teacher's form opens on parts of the day, so the 1 is read as a part and not as a period.
    user.type("-3\nSG\n1\n");
    EXPECT_THAT(user.screen(), Shows("Parte do dia inválida"));
    user.press(Key::escape).press(Key::escape);
    EXPECT_THAT(stored("Z"), IsEmpty());
}

TEST_F(RequestEditor, PagesThroughTheListCopyingAndClearing) {
    open(ElementKind::school_class,
         school({"K05A", "K1", "K4          1 2 1", "Z11111", "K05B", "K1"}));
    // F5 gives 5B the requests of 5A, the element shown before. The second page down stays on 5B,
    // the last class, so one page up is enough to return to 5A.
    user.press(Key::page_down).press(Key::f5).press(Key::page_down);
    EXPECT_THAT(user.screen(), Shows("REQ.TEMPO/TLect."));
    user.press(Key::page_up).press(Key::f6).yes().press(Key::escape);
    // Copying and clearing both take K4 and Z1 together.
    EXPECT_THAT(stored(), ElementsAre("K05A", "K1", "K05B", "K1", "K4          1 2 1", "Z11111"));
}

TEST_F(RequestEditor, ATeacherHasSeparateRequestsForBreaks) {
    open(ElementKind::teacher, school({"L0ANA", "L1"}));
    // A second F9 changes to the requests for breaks, which are stored as Y1 beside the Z1 of the
    // first form.
    user.type("-3\nSE\nD\n").press(Key::f9);
    EXPECT_THAT(user.screen(), AllOf(Shows("RqT.Interv.c/Vig"), DoesNotShow("REQ.TEMPO / Dias")));
    user.type("-2\nTE\n3\n\n").press(Key::escape);
    EXPECT_THAT(stored(), ElementsAre("L0ANA", "L1", "Z1215 T", "Y11223"));
}

TEST_F(RequestEditor, OpensTheElementOfALessonLineAndThenTheLesson) {
    start(school({"F0MAT", "F1", "U01    1", "U1             MAT"}), [](Workspace& opened) {
        // The last record is the lesson's line. The subject named with it is edited first, and
        // Escape then leads on to the lesson.
        time_requests_open(opened, opened.data().count() - 1, {{ElementKind::subject, "MAT"}});
    });
    user.type("-3\n*\n7\n8\n").press(Key::escape).type("+3\nSG\n1\n2\n");
    // Two fixed periods are more than the lesson's one. This is a warning: the request is stored
    // all the same.
    EXPECT_THAT(user.screen(), Shows("fixos excede"));
    user.press(Key::escape);
    EXPECT_THAT(stored(), ElementsAre("F0MAT", "F1            0", "Z111*7 -*8", "U01    1",
                                      "U1             MAT", "Z11611 -12"));
}

// RUI supervises the yard's break before Monday's period 5, ANA the one before Tuesday's period 3.
const std::vector<std::string> yard = {"L0RUI",   "L1", "L0ANA",           "L1",
                                       "H0PATIO", "H1", "Z11415     1423", "PN105RUI  203ANA"};

TEST_F(RequestEditor, ASupervisionWhoseBreakChangesIsNamedAndOneWhoseBreakGoesGoesToo) {
    open(ElementKind::zone, school(yard));
    // For a zone the weight is the length of the break in points of five minutes. Monday's goes
    // from 1 to 3 and keeps its supervision; the blank weight removes Tuesday's, and ANA's duty
    // with it.
    user.type("+3\nSG\n5\n\n").type(" \nTE\n3\n\n").press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("Vigilâncias desta zona cujo intervalo mudou:"));
    EXPECT_THAT(user.screen(),
                Shows("Fica, mas o intervalo conta agora 3 pontos de 5 minutos: RUI SG-5/PATIO"));
    EXPECT_THAT(user.screen(), Shows("Retirada, porque o intervalo já não existe: ANA TE-3/PATIO"));
    user.ok();
    EXPECT_THAT(stored("Z1"), ElementsAre("Z11615"));
    EXPECT_THAT(stored("PN"), ElementsAre("PN105RUI"));
}

TEST_F(RequestEditor, AZonesBreakLastsUpToNinePointsAndARefusalSaysSo) {
    open(ElementKind::zone, school(yard));
    user.type("+9\nSG\n2\n\n");
    EXPECT_THAT(user.screen(), Shows("SG   +9    +1"));
    user.type("0\n");
    EXPECT_THAT(user.screen(), Shows("Duração errada: de +1 a +9, em pontos de 5 minutos"));
}

TEST_F(RequestEditor, TheNoticeOfSupervisionsThatWentNamesTwelveAndCountsTheRest) {
    Lines zone = {"L0RUI", "L1", "H0PATIO", "H1", "Z111*1 -*8"};
    // Fourteen duties: seven on the first day and seven on the second. The twelfth is TE-5, so
    // TE-6 and TE-7 are the two merely counted.
    for (const char* duties :
         {"PN101RUI  102RUI  103RUI", "PN104RUI  105RUI  106RUI", "PN107RUI  201RUI  202RUI",
          "PN203RUI  204RUI  205RUI", "PN206RUI  207RUI"})
        zone.emplace_back(duties);
    open(ElementKind::zone, school(zone));
    user.press(Key::f6).yes().press(Key::escape);
    EXPECT_THAT(user.screen(), Shows("Retirada, porque o intervalo já não existe: RUI TE-5/PATIO"));
    EXPECT_THAT(user.screen(), testing::Not(Shows("RUI TE-6/PATIO")));
    EXPECT_THAT(user.screen(), Shows("e mais 2."));
    user.ok();
    EXPECT_THAT(stored("PN"), IsEmpty());
}

TEST_F(RequestEditor, ClearingSaysThatItTakesMoreThanTheFormShows) {
    open(ElementKind::zone, school(yard));
    user.press(Key::f6);
    EXPECT_THAT(
        user.screen(),
        Shows("Apagam-se todos os 2 intervalos com vigilância da zona, não só o mostrado."));
    // The yes confirms the clearing; the ok closes the notice about the two supervisions that went
    // with their breaks.
    user.yes().press(Key::escape).ok();
    EXPECT_THAT(stored("Z1"), IsEmpty());
    EXPECT_THAT(stored("PN"), IsEmpty());

    // A range of periods is one request, as it was entered.
    open(ElementKind::teacher, school({"L0ANA", "L1", "Z11111 -12 1123"}));
    user.press(Key::f6);
    EXPECT_THAT(
        user.screen(),
        Shows("Apagam-se todos os 2 requisitos de tempo deste elemento, não só o mostrado."));
    user.no().press(Key::escape);

    // One range of four periods is a single request, so nothing beyond the form would be lost and
    // the extra sentence is left out.
    open(ElementKind::teacher, school({"L0ANA", "L1", "Z11111 -14"}));
    user.press(Key::f6);
    EXPECT_THAT(user.screen(), testing::Not(Shows("Apagam-se todos")));
}

TEST_F(RequestEditor, TheAllocationModuleReportsLessonsInForbiddenPeriods) {
    program = Program::allocation;
    // The lesson is placed at TE-3 and TE-5. The request covers periods 1 to 4, so only the first
    // is named.
    open(ElementKind::school_class, school({"K05A", "K1", "U01    2", "U1   5A", "PL203     205"}));
    user.type("-3\nTE\n1\n4\n").press(Key::escape);
    EXPECT_THAT(user.screen(), AllOf(Shows("TE-3 : Colocação em TL"), DoesNotShow("TE-5")));
}

TEST_F(RequestEditor, ItsOwnScreenStepsThroughAKind) {
    start(school({"R0A    Ginásio", "R1", "R0=", "R0B", "R1", "R0C    Cantina", "R1"}),
          [](Workspace& opened) { time_requests_edit(opened, ElementKind::room); });
    user.type("C\n");
    EXPECT_THAT(user.row(4), Shows("Cantina"));
    // The two keys lead from C back to A, past the separator. The request therefore lands behind
    // A's own records, at index 2.
    user.press(Key::f8).press(Key::page_up).type("-1\nSG\n1\n\n").press(Key::escape, 2);
    EXPECT_TRUE(body_ended);
    EXPECT_EQ(stored().at(2), "Z11311");
}

TEST_F(RequestEditor, DeletingAllUnfixesLessonsAndSparesBreakRequests) {
    start(school({"L0ANA", "Z11111", "Y11111", "U01    2          BIXZ", "U1",
                  "PL101     102             X&", "Z11611"}),
          [](Workspace& opened) {
              time_requests_delete_all(opened, ElementKind::teacher);
              time_requests_delete_all(opened, ElementKind::lesson);
          });
    user.yes().yes();
    EXPECT_THAT(stored(), ElementsAre("L0ANA", "Y11111", "U01    2          I", "U1",
                                      "PL101     102              &"));
}

TEST_F(RequestEditor, ViewOnlyModeRefusesEveryChange) {
    // Must be in place before open, which starts the program.
    user.files().put("CONFIG.ZO", "A0\r\nT0 11\r\n");
    open(ElementKind::school_class, school({"K05A", "K1"}));
    for (const Key key : {Key::f5, Key::f6}) {
        EXPECT_THAT(user.press(key).screen(), Shows("Modo de consulta"));
        user.ok();
    }
    // Typing a value brings up a box as well, so it needs an ok before Escape can leave the
    // editor.
    user.type("-3\n").ok().press(Key::escape);
    EXPECT_THAT(stored("Z"), IsEmpty());
}

}  // namespace
}  // namespace kadro::records
