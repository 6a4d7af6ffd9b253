// The screens and printouts, driven as a user drives them.

#include "data_format/elements.h"
#include "data_format/entity.h"
#include "data_format/text.h"
#include "main_menu_1/formats/ruler.h"
#include "main_menu_1/summary/element_summary.h"
#include "planner.h"
#include "records/table/record_table.h"
#include "support/text_sets.h"

#include <set>

namespace kadro::main_menu_1 {
namespace {

using testing::ElementsAreArray;
using testing::IsSupersetOf;

// The home screen is recognised by this text; the menu test presses Escape until it appears.
constexpr std::string_view home = "Prima uma tecla";

// No ZODAT.ZOK is put in the folder, so each record compared at the end comes from the keys typed
// here.
TEST(DataEntry, AnEmptyFolderBecomesASchool) {
    Planner user;
    user.open().yes().press(Key::escape);

    user.list("Turmas").type("5A\nQuinto A").press(Key::down).yes().type("5B\n");
    user.press(Key::escape).menu("Professores").type("ANA\nAna Sá\n");
    user.press(Key::f9).type("-3\nSE\nM\n").press(Key::escape);
    user.press(Key::escape).menu("Disciplinas").type("MAT\n");
    // Two Enters skip the first fields and 4 fills the third. The class 9Z exists nowhere, so it
    // is refused, and the 5A typed next must take its place.
    user.press(Key::escape).menu("Aulas").type("\n\n4\n").type("9Z\n");
    EXPECT_THAT(user.screen(), Shows("não definida"));
    user.type("5A\nANA\nMAT\n").press(Key::f5).press(Key::home).type("5B\n");
    user.save();

    // The whole list is compared, so a leftover 9Z would fail. F5 added a line to the same lesson,
    // which is why one U0 record is followed by two U1 records.
    EXPECT_EQ(user.saved_entities(),
              records_of({"K05A   Quinto A", "K1", "K05B", "K1", "L0ANA  Ana Sá", "L1", "Z1215 V",
                          "F0MAT", "F1", "U01    4", "U1   5A   ANA  MAT", "U1   5B"}));
}

TEST(DataEntry, TheTimeRequestsOfAListLineHideNoOtherLine) {
    Planner user;
    user.open(small_school()).list("Professores").press(Key::f9);
    EXPECT_THAT(user.row(3), Shows("Professor"));
    // The list's "Abrev" must be gone while the requests are open and back after Escape; the two
    // checks together show that the editor covers the list and then gives it back.
    EXPECT_THAT(user.screen(), DoesNotShow("Abrev"));
    EXPECT_THAT(user.press(Key::escape).screen(), Shows("Abrev"));
}

TEST(DataEntry, ARoomsWeightSaysThatBlankLetsTheLessonGoWithoutIt) {
    Planner user;
    user.open(small_school()).list("Salas").type("\t\t\t");
    EXPECT_THAT(user.screen(), Shows("Peso da ocupação da Sala (0 ou em branco = sem importância"));
    EXPECT_THAT(user.press(Key::f2).screen(),
                Shows("Com 0, ou em branco, é colocada mesmo sem Sala"));
}

TEST(DataEntry, ARenamedKeyIsRenamedInTheLessons) {
    Planner user;
    // The list opens on ANA, whom lesson 1 uses, so F6 is refused. Renaming is allowed in the same
    // state, and must carry EVA into the U1 record of that lesson.
    user.open(small_school()).list("Professores").press(Key::f6);
    EXPECT_THAT(user.screen(), Shows("Apagar primeiro as Aulas relacionadas"));

    user.ok().menu("Mudar Abrev.").type("EVA\n").yes();
    user.save();

    EXPECT_THAT(user.saved_entities(),
                IsSupersetOf(records_of({"L0EVA", "U1   5A   EVA  MAT  S1"})));
    EXPECT_THAT(user.row(1), Shows("Professores")) << "the list comes back after the save";
}

TEST(Texts, EachNumberHasOneText) {
    EXPECT_THAT(numbers_in_two_sets(identity), testing::IsEmpty());
}

TEST(Menus, EveryItemLeadsBackToTheHomeScreen) {
    // Shared by all the bars, so that an item below 5000 found on several of them runs once.
    std::set<int> tried;
    const std::vector<std::vector<int>> ways_to_bars{{}, {2100, 1051}, {2300, 1052}, {4101}};
    for (const std::vector<int>& way : ways_to_bars) {
        // Builds the same state for the looker, which lists the items, and for a fresh user per
        // item, so that no item sees what an earlier one changed.
        const auto start = [&](Planner& user) {
            user.open(small_school().teacher("ANA").request(-3, 1, 1, 2));
            for (const int id : way)
                user.menu(id);
        };
        Planner looker;
        start(looker);
        for (const MenuChoice& item : looker.menu_items()) {
            // The order of the tests matters: a disabled item is not entered in the set and can
            // still run from a later bar, while items from 5000 on never enter it and run on each
            // bar that offers them.
            if (!item.enabled || (item.id < 5000 && !tried.insert(item.id).second))
                continue;
            SCOPED_TRACE(item.id);
            Planner user;
            start(user);
            user.menu(item.id);
            // Goes a few steps in, and then all the way out.
            for (int step = 0; step < 12 && !user.has_ended(); ++step) {
                // Enter answers message boxes. A popup on the first step is entered through its
                // last item, except for 3801; later popups and other questions are cancelled. Once
                // home is reached, the remaining steps press nothing.
                if (user.awaited() == Awaited::message_box)
                    user.press(Key::enter);
                else if (user.awaited() == Awaited::popup && step == 0 && item.id != 3801)
                    user.menu(user.menu_items().back().id);
                else if (user.awaited() != Awaited::input)
                    user.cancel();
                else if (!testing::Value(user.screen(), Shows(home)))
                    user.press(Key::escape);
            }
            // An item that ends the program has no screen left to compare.
            if (!user.has_ended()) {
                EXPECT_THAT(user.screen(), Shows(home));
            }
        }
    }
    // Guards against a pass in which the bars offered hardly anything. Items from 5000 on are not
    // counted.
    EXPECT_GT(tried.size(), 45u);
}

TEST(Establishment, TheFormStaysUntilTheYearBeginsBeforeItEnds) {
    Planner user;
    // Two Enters pass over the first fields, so the date lands in the start of the year, now later
    // than its end. The menu command is then refused and the form stays open.
    user.open(small_school()).menu("Dados do Estabelecimento").type("\n\n01.09.29\n");
    user.menu("Grelha semanal");
    EXPECT_THAT(user.screen(), Shows("Data do início/fim do ano escolar errada"));
    user.ok();
    EXPECT_THAT(user.row(1), Shows("Dados do Estabelecimento"));

    user.type("\n\n\n30.06.30\n").press(Key::escape);
    user.save();

    // Both dates are stored with the year first: 01.09.29 becomes 290901 and 30.06.30 becomes
    // 300630, start before end.
    EXPECT_EQ(user.saved_header(school_year::position), DataRecord("C9290901300630"));
}

TEST(Establishment, EscapeKeepsWhatWasTypedAndAMenuCommandDoesNot) {
    Planner user;
    user.open(small_school()).menu("Dados do Estabelecimento").type("\nESC99").press(Key::escape);
    // MENU1 is typed over ESC99, but leaving by a menu command drops it, so the reopened form and
    // the saved header must both still show ESC99.
    user.menu("Dados do Estabelecimento").type("\nMENU1").menu("Grelha semanal");
    user.press(Key::escape).menu("Dados do Estabelecimento");
    EXPECT_THAT(user.screen(), Shows("Código da Escola ESC99 "));
    user.press(Key::escape);
    user.save();
    EXPECT_EQ(user.saved_header(school_details::position).text(school_details::school_code),
              "ESC99   ");
}

TEST(Establishment, RefusesAYearThatTheCalendarOfEveryModuleWouldCallWrong) {
    // The year of 07.09.26 that ends on 25.06.28 begins before it ends, but is two years long.
    Planner user;
    user.open(small_school()).menu("Dados do Estabelecimento").type("\n\n\n25.06.28\n");
    user.menu("Grelha semanal");
    EXPECT_THAT(user.screen(), Shows("Data do início/fim do ano escolar errada"));
    // Three Enters keep the start of 07.09.26, so only the end changes and the year is now shorter
    // than twelve months.
    user.ok().type("\n\n\n25.06.27\n").press(Key::escape);
    user.save();

    EXPECT_EQ(user.saved_header(school_year::position), DataRecord("C9260907270625"));
    EXPECT_THAT(user.open().screen(), DoesNotShow("ano escolar errada"));
}

TEST(Weighting, StepsRoundItsScreensAndPrintsThemAll) {
    Planner user;
    // With the first period numbered 0, the range in the printout is expected to read "entre o 0 e
    // 3".
    user.open(small_school().header("B3", week_settings::first_period_number, "0"));
    user.menu("Ponderação > Turmas").press(Key::page_up).type("4\n");
    EXPECT_THAT(user.row(1), Shows("Requisitos de tempo (desejos)"));
    user.press(Key::page_down, 2);
    user.save();
    EXPECT_THAT(user.screen(), Shows("4  Requisitos de tempo dos Professores"));

    user.press(Key::f8);
    const std::string printout = user.printed();

    EXPECT_THAT(printout, Shows("3  Ultimo TL para os seguintes elementos"));
    EXPECT_THAT(printout, Shows("no mínimo 1 vez entre o 0 e 3 T.Lectivos"));
    EXPECT_THAT(printout, Shows("2  Optimização da ocupação de salas"));
}

TEST(DailySummary, HelpsInTheColumnWhereTheCursorStarts) {
    Planner user;
    user.open(small_school()).menu("Súmula dos requisitos diários").menu("Turmas").press(Key::f2);
    EXPECT_THAT(user.screen(), Shows("O elemento a que pertencem os requisitos"));
}

TEST(DailySummary, AHeadingOverSeveralColumnsIsSetAsOneText) {
    Planner user;
    user.open(small_school()).menu("Súmula dos requisitos diários").menu("Turmas");
    const std::u32string word = U"indeterminado";
    // Rows count from 1 here and from 0 in the window, hence the row - 1. The heading may stand in
    // any of rows 2 to 4.
    for (int row = 2; row < 5; ++row) {
        const std::vector<Cell>& cells = user.window().rows.at(row - 1);
        for (std::size_t at = 0; at + word.size() <= cells.size(); ++at) {
            if (!std::ranges::equal(
                    word, std::span(cells).subspan(at, word.size()),
                    [](char32_t letter, const Cell& cell) { return letter == cell.glyph; }))
                continue;
            // The first letter must start a run and the other twelve must not; a second start
            // among them would mean that the heading was set in pieces.
            EXPECT_TRUE(cells[at].starts_run);
            EXPECT_TRUE(std::none_of(cells.begin() + at + 1, cells.begin() + at + word.size(),
                                     [](const Cell& cell) { return cell.starts_run; }));
            return;
        }
    }
    // Reached only if the heading was not found, so that a missing word cannot pass unnoticed.
    ADD_FAILURE() << user.screen();
}

TEST(DailySummary, ChangesOneElementsDaysAndKeepsItsPeriods) {
    Planner user;
    user.open(small_school().teacher("ANA").request(-3, 1, 1, 2).teacher("RUI").request(2, 4, 3));
    user.menu("Súmula dos requisitos diários").menu("Professores");

    // The cursor starts on ANA; Down goes to RUI for the -2 and Up returns to ANA for the X, so
    // both teachers are changed in one visit.
    user.press(Key::down).type("\n\n\n\n-2\n").press(Key::up).type("X\n").press(Key::f9);
    EXPECT_THAT(user.screen(), Shows("D        0      1      0"));
    user.type(" ");
    user.save();

    const std::vector entities = user.saved_entities();
    const auto first = std::ranges::find(entities, DataRecord("L0ANA"));
    // Six records from ANA's head on are three for each teacher. A second Z1 record for ANA would
    // shift RUI's and fail the comparison.
    EXPECT_THAT(std::span(first, 6),
                ElementsAreArray(records_of(
                    {"L0ANA", "L1", "Z11111 -12 2X2 V", "L0RUI", "L1", "Z11543     222 T"})));
}

TEST(RequestList, PrintsTwoPeriodRequestsAndOneForDaysToALine) {
    Planner user;
    user.open(small_school()
                  .teacher("ANA")
                  .request(-3, 1, 1, 2)
                  .request(2, 0, 5)
                  .request(-1, 3, 3)
                  .day_request(-2, 0, 'N', 2));
    user.menu("Impressão dos Req. de Tempo").menu("Professores");
    EXPECT_THAT(user.screen(), Shows("SELECÇÃO: Page Down / Page Up"));

    const std::string printout = user.whole_range().printed();

    // ANA has three period requests and one for days. Two period requests and the day request
    // share the first line, and the third, -1 on day 3, goes to the next. Day 0 prints as an
    // asterisk. RUI has no requests and gets no line.
    EXPECT_THAT(printout,
                Shows("ANA                          -3:SG 1-SG 2    +2:*  5            -2: 2T"));
    EXPECT_THAT(printout, Shows("                             -1:QA 3"));
    EXPECT_THAT(printout, DoesNotShow("RUI"));
}

TEST(LessonSummary, SumsWhatIsUsedAgainstWhatIsFree) {
    SchoolBuilder school({.days = 7, .morning_periods = 16, .afternoon_periods = 4});
    // Four lessons of 30 periods use 120. Each may put one MAT period in the afternoon, so at
    // least 120 - 4 = 116 must fit in the morning.
    school.subject("MAT").with("F1", subject_data::max_afternoon_periods, "1");
    for (int number = 1; number <= 4; ++number)
        school.lesson(number, 30, {"5A", "ANA", "MAT"});
    school.lesson(5, 9, {"5A", "ANA", "EDF"}).options("I");
    // The week has 7 x 20 = 140 periods, 7 x 16 = 112 of them in the morning. The day request
    // takes the 4 afternoon periods of day 1 and the other takes 2 morning periods, leaving 134
    // and 110.
    school.school_class("5A").day_request(-3, 1, 'N').request(-3, 2, 1, 2);
    Planner user;

    user.open(school).menu("Consulta no écran").menu("Turmas");

    EXPECT_THAT(user.screen(),
                Shows("5A    120 116  134 110  30:MAT  /ANA  /1   /     , 30:MAT  /ANA  /2"));
    EXPECT_THAT(user.screen(), DoesNotShow("EDF"));
    // The total would fit, 120 in 134, but the morning does not: 116 are needed and 110 are free.
    // That alone must raise the message.
    EXPECT_THAT(user.screen(), Shows("Não há Tempos Lectivos disponíveis"));
}

TEST(LessonSummary, CountsEveryLessonAndListsTheLastInThePlaceOfThoseBeyondTheList) {
    SchoolBuilder school;
    // Two lessons too many tell replacing the last place apart from simply cutting the list. With
    // a limit of 10, lessons 1 to 9 and then 12 would be listed, and 10 and 11 left out.
    const int lessons = static_cast<int>(max_listed_lessons) + 2;
    for (int number = 1; number <= lessons; ++number)
        school.lesson(number, 1, {"5A", "ANA", "MAT"});
    const records::RecordTable data(school.records());

    const ElementSummary summary =
        element_lessons_collect(data, data.element_find(ElementKind::teacher, "ANA"));

    // Each lesson has one period, so the sum equals the number of lessons, including those not
    // listed.
    EXPECT_EQ(summary.used.all, lessons);
    ASSERT_EQ(summary.lessons.size(), max_listed_lessons);
    // The blank after the number keeps lesson 1 from matching 10 or 12.
    EXPECT_THAT(summary.lessons[max_listed_lessons - 2].number,
                testing::StartsWith(std::to_string(lessons - 3) + ' '));
    EXPECT_THAT(summary.lessons.back().number, testing::StartsWith(std::to_string(lessons) + ' '));
}

TEST(LessonSummary, FollowsTheFormatTypedInTheUsersLetters) {
    Planner user;
    user.open(small_school()
                  .school_class("5A")
                  .with("K0", entity_head::name, "Quinto A")
                  .lesson(4, 5, {"5B", "RUI", "MAT", "S2"})
                  .with("U1", {.column = 26, .width = 5}, "S1"));
    user.menu("Alteração de formato de impressão").menu("Salas");
    user.type("AA HH TTTTTTTT V;           \n").cancel();
    user.save();
    // The user's letters are translated before they are stored: A becomes U and T becomes K, while
    // H stays the same.
    EXPECT_EQ(user.saved_header(summary_format::room_position), DataRecord("A7UU HH KKKKKKKK V;"));

    user.menu("Resumo das Aulas > Impressão").menu("Salas");

    // S1 has lesson 1 with 4 periods and lesson 3 with 2, which gives the 6. Lesson 4 names S1
    // only in the field at column 26, so its 5 periods are neither summed nor listed.
    EXPECT_THAT(user.whole_range().printed(),
                Shows("S1      6  0    25  25  1   4 Quinto A V; 3   2 Quinto A V;"));
}

TEST(Ruler, TurnsIntoItemsAndBack) {
    struct Case {
        std::string ruler;
        std::vector<DataRecord> items;
    };
    // The # counts as a place of its item, so #KKKK is 5 wide and the text after two blanks starts
    // in column 8. An item ends at 18 places: of 20, the last two become plain text at column 19.
    for (const auto& [ruler, items] : {
             Case{"#KKKK  Turma", records_of({"H1001K  05", "H1008C  Turma"})},
             Case{"#" + std::string(19, 'K'), records_of({"H1001K  18", "H1019C  KK"})},
             Case{"Sala:#LLL", records_of({"H1001C  Sala:", "H1006L  04"})},
         }) {
        EXPECT_EQ(menu1_ruler_records_build(ruler), items);
        // Blanks at the end are trimmed before comparing, since they carry no item.
        EXPECT_EQ(trimmed_right(menu1_records_to_ruler(items)), ruler);
    }
}

TEST(PrintFormats, SurviveVisitsAndKeepItemsBeyondTheRuler) {
    // DRUCK.KZO has records of 14 columns, so it must be decoded and encoded with this layout.
    constexpr RecordLayout short_lines{.columns = 14};
    Planner user;
    user.open(small_school()).menu(4101).press(Key::escape);
    const std::string first_visit = user.files().content("DRUCK.KZO");
    // The first visit created the file; a second one without changes must leave it byte for byte
    // the same.
    user.menu(4101).press(Key::escape);
    EXPECT_EQ(user.files().content("DRUCK.KZO"), first_visit);

    std::vector formats = records_decode(first_visit, short_lines).records;
    // Column 900 lies beyond what the ruler shows, so the editor has to carry this item along
    // while the visible ones are replaced.
    formats.insert(formats.begin() + 31, DataRecord("H1900L  18"));
    user.files().put("DRUCK.KZO", records_encode(formats, short_lines));
    // The program is still running, so this visit must read the file again to find the added item.
    user.menu(4101).press(Key::f9).press(Key::f9).type("#KKKK");
    EXPECT_EQ(user.menu("Fim - Sem gravar dados").yes().exit_code(), 18);

    // The new format is in DRUCK.KZO although the user left without saving: the formats do not
    // wait for the data to be saved.
    EXPECT_THAT(records_decode(user.files().content("DRUCK.KZO"), short_lines).records,
                IsSupersetOf(records_of({"H1900L  18", "H1001K  05"})));
}

}  // namespace
}  // namespace kadro::main_menu_1
