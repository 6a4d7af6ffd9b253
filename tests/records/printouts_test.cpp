/*
 * Runs the printing commands as a user would and compares the text file they write. start launches
 * a command on the given records, which then waits at its prompts; printed answers them and
 * returns the file as UTF-8. Nothing is printed, and nothing the command does afterwards has
 * happened, until those answers are given. The tests share one school, so the expected grids have
 * to be read against its request records.
 */
#include "records/entry/entry_fixture.h"
#include "records/lists/base_data_print.h"
#include "records/lists/type_counts.h"
#include "records/requests/request_editor.h"
#include "records/requests/request_prints.h"

namespace kadro::records {
namespace {

/// Two days of four periods, the last one in the afternoon.
const std::vector<std::string> school{
    "B3020401",
    "K05A",
    "K1",
    "K05B",
    "K1",
    "L0ANA",
    "L1",
    "Z11111 -12 1624     222 N",
    "Y11123",
    "L0=",
    "L0RUI",
    "L1",
    "Z1211 T102N2301H",
    "L0EVA",
    "L1I",
    "L0LIA",
    "L1",
    "U01    2",
    "U1   5A   ANA",
    "U1        RUI",
    "U02    3",
    "U1   5A   LIA",
    "U03    1",
    "U1        RUI",
    "U1        ANA",
};

class Printouts : public EntryFixture {
protected:
    /// Accepts the whole range and prints to a file, in place of an earlier print.
    std::string printed(BoxButton marked_only = BoxButton::no) {
        // Asked before the typing, since the print itself creates the file. An existing file
        // brings one more question, and an answer given without that question would go to the next
        // prompt.
        const bool replaces = user.files().has("A.TXT");
        user.answer(marked_only).type("\n\nA.TXT\n");
        if (replaces)
            user.yes();
        std::string text = user.files().content("A.TXT");
        // Leaves plain line feeds, so that expected texts can span several lines.
        std::erase(text, '\r');
        return to_utf8(text);
    }

    std::string grid_printed(RequestGrid grid) {
        start(school, [grid](Workspace& opened) {
            time_requests_grid_print(opened, ElementKind::teacher, grid);
        });
        return printed();
    }
};

// A row has the sign above and the digit below. ANA's -3 covers periods 1 and 2 of the first day.
// On the second afternoon her -2 for that part of the day is shown, not the +3 of period 4. The
// separator and EVA, who has option I, get no row.
TEST_F(Printouts, RequestsByPeriodLineUpWithTheirHeading) {
    const std::string text = grid_printed(RequestGrid::periods);
    EXPECT_THAT(text, Shows("         │SG   ││TE   ││\n"
                            "         │123│4││123│4││\n"
                            "────────────────────────\n"
                            "  ANA    │-- │ ││   │-││\n"
                            "         │33 │ ││   │2││\n"
                            "  RUI    │---│-││   │ ││\n"
                            "         │333│3││   │ ││\n"
                            "  LIA    │   │ ││   │ ││\n"));
    // The breaks come from ANA's Y1 record, day 2 period 3, and her Z1 requests do not show.
    EXPECT_THAT(grid_printed(RequestGrid::breaks), Shows("  ANA    │   │ ││  -│ ││\n"));
}

TEST_F(Printouts, RequestsByDayListThoseWithoutAFixedDay) {
    // RUI's -3 for the whole first day fills both its parts. His requests that name no day have no
    // column and are written out behind the grid.
    EXPECT_THAT(grid_printed(RequestGrid::day_parts),
                AllOf(Shows("│ M  T │ M  T │  Dia indeterminado\n"),
                      Shows("  ANA    │      │   -2 │\n  RUI    │-3 -3 │      │  -3:2T, -1:1H\n")));
}

TEST_F(Printouts, TheLastGridOfPeriodsIsKeptForTheEditorToCopy) {
    // ANA to RUI: RUI's grid, printed last, is what F5 then copies to LIA, not ANA's nor the one
    // kept before.
    start(school, [](Workspace& opened) {
        // Differs from the grids of ANA and RUI, so a memory that was not overwritten would show
        // in LIA's records.
        opened.request_memory().lines = {DataRecord("Z1311 -3")};
        time_requests_grid_print(opened, ElementKind::teacher, RequestGrid::periods);
        time_requests_open(opened, opened.data().element_find(ElementKind::teacher, "LIA"));
    });
    user.no().type("\nRUI\nA.TXT\n");
    EXPECT_THAT(user.files().content("A.TXT"), AllOf(Shows("RUI"), DoesNotShow("LIA")));
    user.press(Key::f5).press(Key::escape);
    // LIA gets RUI's three requests, but built anew from the grid: the one for two afternoons now
    // comes before the one for the whole day.
    EXPECT_THAT(stored("Z1"), testing::ElementsAre("Z11111 -12 1624     222 N", "Z1211 T102N2301H",
                                                   "Z12102N11 T2301H"))
        << "LIA's, as RUI's grid holds them";
}

TEST_F(Printouts, AGridOfBreaksIsKeptAsRequestsOfLessons) {
    // Of lessons or of breaks, the grid printed last is kept as requests of lessons.
    const std::vector<std::string> one_teacher{"B3020401", "L0ANA", "L1", "Z11111 -12", "Y11123"};
    for (const auto& [grid, expected] : {std::pair{RequestGrid::periods, "Z11111 -12"},
                                         std::pair{RequestGrid::breaks, "Z11123"}}) {
        SCOPED_TRACE(expected);
        std::vector<DataRecord> kept;
        start(one_teacher, [&kept, grid](Workspace& opened) {
            // Returns only when printed has answered the prompts, so kept is still empty right
            // after start.
            time_requests_grid_print(opened, ElementKind::teacher, grid);
            kept = opened.request_memory().lines;
        });
        printed();
        // Stops here if nothing was kept, because the next line reads the first element.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(to_utf8(trimmed_right(kept[0].line())), expected);
    }
}

TEST_F(Printouts, AClassListsWhenItsTeachersAreNotAvailable) {
    start(school, class_teachers_time_requests_print);
    // An X replaces the number: ANA's -3 and her -2 look alike. RUI belongs to 5A because his line
    // in lesson 1 names no class. 5B has no lesson, so its heading follows with no teacher.
    EXPECT_THAT(printed(), Shows("  ANA    │XX │ ││   │X││\n"
                                 "  RUI    │XXX│X││   │ ││\n"
                                 "  LIA    │   │ ││   │ ││\n\n"
                                 "         │SG   ││TE   ││\n"
                                 "  5B     │123│4││123│4││\n"));
}

TEST_F(Printouts, LessonsOfTheSameTeachersMakeOneTeam) {
    start(school, coupling_time_requests_print);
    // Lesson 1 lists ANA and RUI, lesson 3 the same two in reverse, and both fall under *1 with
    // their periods, 1:2 and 3:1. LIA teaches alone and gets no team.
    EXPECT_THAT(printed(), AllOf(Shows("  *1     SG TE                      A-No.: TL.\n"
                                       "  ANA                               1   :2\n"
                                       "  RUI    -3                         3   :1\n"),
                                 Shows("  ANA    *1\n  RUI    *1\n  LIA\n"), DoesNotShow("*2")));
}

TEST_F(Printouts, AListPrintsEveryLineUnderItsHeadingOnEveryPage) {
    Lines rooms{"B3050600         020"};
    for (int room = 100; room < 130; ++room)
        rooms.insert(rooms.end(), {"R0" + std::to_string(room), "R1"});
    start(rooms, [](Workspace& opened) { base_data_list_print(opened, ElementKind::room); });
    const std::string text = printed();
    for (int room = 100; room < 130; ++room)
        EXPECT_THAT(text, Shows("\n " + std::to_string(room)));
    // The last form feed starts the last page, which must repeat the heading. Were there just one
    // page, rfind would find nothing and substr would throw, failing the test.
    EXPECT_THAT(text.substr(text.rfind(to_utf8("\f"))), Shows("Abrev Nome"));
}

TEST_F(Printouts, F8PrintsOnlyTheMarkedEntitiesOnRequest) {
    list_open(ElementKind::teacher, school);
    // Two steps down, because the separator takes a row of the list between ANA and RUI.
    user.press(Key::down, 2).press(Key::control_plus).press(Key::f8);
    EXPECT_THAT(printed(BoxButton::yes), AllOf(Shows("\n RUI"), DoesNotShow("ANA")));
    EXPECT_THAT(user.screen(), Shows("Procurar"));
}

TEST_F(Printouts, TheCountsLeaveOutSeparators) {
    start(school, record_type_counts_show);
    // ANA, RUI, EVA and LIA make 4. EVA counts in spite of her option I; the separator does not.
    EXPECT_THAT(user.screen(), AllOf(Shows("   4 Professores"), Shows("   3 Aulas")));
}

}  // namespace
}  // namespace kadro::records
