/*
 * Checks where text windows are put, what they cover and give back, and in which colours they
 * appear. The first cases ask the window manager directly for areas on a screen of 25 rows and 80
 * columns. The others run a console body and read the scripted user's screen, where rows and
 * columns count from 1. Places chosen by dragging have to survive into a later start with the same
 * user.
 */
#include "support/screen_matchers.h"
#include "support/test_module.h"

namespace kadro {
namespace {

// Keeps a body alive, and its windows open, until Escape.
void keys_wait(Console& console) {
    while (console.key_wait().key != Key::escape) {
    }
}

TEST(TextWindows, ArePlacedByTheRulesAndKeptOnTheScreen) {
    const Palette palette({});
    ScreenStatus status;
    const TextWindows windows(palette, status);
    // An area is row, column, height and width with the frame, so 5 by 40 inside becomes 7 by 42.
    // Row -2 puts the lower frame on the second row from the bottom: 18 + 7 - 1 = 24. Oversized
    // requests are cut to 24 by 80, which leaves row 1 free.
    const std::pair<WindowRequest, CellArea> cases[] = {
        {{.row = -2, .column = centred, .height = 5, .width = 40}, {18, 20, 7, 42}},
        {{.row = 1, .column = 1}, {2, 1, 3, 3}},
        {{.row = centred - 4, .column = 0, .height = 5, .width = 10}, {6, 69, 7, 12}},
        {{.row = 900, .column = -900, .height = 99, .width = 99}, {2, 1, 24, 80}},
    };
    for (const auto& [request, area] : cases)
        EXPECT_EQ(windows.area_of(request), area);
}

TEST(TextWindows, WhatAReservedPlaceLeavesFreeFollowsTheScreen) {
    const Palette palette({});
    ScreenStatus status;
    TextWindows windows(palette, status);
    // Five rows inside, its lower frame on the fifth row from the bottom, at the right edge.
    const WindowRequest foot{.row = -5, .column = -1, .height = 5, .width = 16};
    // The lower frame is on row 21 and the window 7 rows high, so it begins on row 15 and leaves
    // 14. On 40 rows it ends on row 36 and leaves 29.
    EXPECT_EQ(windows.rows_above(foot), 14);
    EXPECT_EQ(windows.columns_left_of(foot), 62);
    windows.resize(40, 100);
    EXPECT_EQ(windows.rows_above(foot), 29);
    EXPECT_EQ(windows.columns_left_of(foot), 82);
    windows.window_open_at(foot);
    EXPECT_EQ(windows.text_window_record_get(1).area, (CellArea{30, 83, 7, 18}));
}

TEST(TextWindows, ClosingOneShowsWhatLayBelow) {
    ScriptedUser user;
    console_start(user, [](Console& console) {
        console.window_text_show("um texto no fundo do ecran", 6, 1);
        console.windows().window_open_at(
            {.slot = 1, .row = 5, .column = 4, .width = 8, .title = "Um"});
        // Positions count from the window's frame: row 2, column 2 is the first cell inside, here
        // screen row 6, column 5. Eight letters fit, the rest is cut off.
        console.window_text_show("demasiado comprido", 2, 2);
        console.key_wait();
        console.windows().text_window_close();
        console.key_wait();
    });
    EXPECT_THAT(user.row(5), Shows("┌── Um ──┐"));
    EXPECT_THAT(user.row(6), Shows("um │demasiad│undo"));
    EXPECT_THAT(user.press(Key::enter).row(6), Shows("um texto no fundo do ecran"));
}

TEST(TextWindows, CoveredProseIsHandedOnSoThatItReachesTheWindowAbove) {
    ScriptedUser user;
    console_start(user, [](Console& console) {
        console.window_text_show("um texto no fundo", 6, 1, Colour::normal, TextFlow::prose);
        console.windows().window_open_at({.slot = 1, .row = 5, .column = 10});
        console.windows().window_open_at({.slot = 2, .row = 5, .column = 4, .width = 20});
        console.key_wait();
    });
    // Indices count from 0, so this is row 6, column 3, the last cell in front of the window at
    // column 4. It has to carry the text from column 4 on, although the first window hid just the
    // part from column 10.
    EXPECT_EQ(user.window().rows[5][2].covered_rest, U"texto no fundo");
}

TEST(TextWindows, AWindowStandsAsideForAFieldOfTheScreen) {
    ScriptedUser user;
    console_start(user, [](Console& console) {
        console.windows().window_open_at({.row = 5, .column = 1, .width = 20, .title = "Aviso"});
        // The field positions are meant for the screen, not for the window just opened. The window
        // covers rows 5 to 7, so the field on row 6 pushes it down; the field on row 20 lets it
        // return.
        console.windows().select(whole_screen);
        std::string text = "CAMPO";
        console.field_input(text, 6, 3);
        console.field_input(text, 20, 3);
    });
    EXPECT_EQ(user.position_of("Aviso").row, 7);
    EXPECT_EQ(user.press(Key::down).position_of("Aviso").row, 5);
}

TEST(TextWindows, ThePlaceThatTheUserChoseOutlivesTheModule) {
    const auto body = [](Console& console) {
        const OpenWindow window(console.windows(), 7,
                                {.row = -3, .column = 5, .width = 9, .title = "Aqui"});
        keys_wait(console);
        console.program_end(ModuleCode::end_unsaved);
    };
    ScriptedUser user;
    console_start(user, body);
    const CellPosition title = user.position_of("Aqui");
    const CellPosition moved{title.row - 6, title.column + 20};
    EXPECT_EQ(user.drag(title, moved).position_of("Aqui"), moved);
    user.press(Key::escape);

    EXPECT_EQ(console_start(user, body).position_of("Aqui"), moved);
    // No Escape ends the second run before the third start, so the standard places have to hold
    // without program_end being reached.
    user.menu("Janelas standard");
    EXPECT_EQ(console_start(user, body).position_of("Aqui"), title);
}

TEST(Palette, FollowsWindowCodeAndConfiguration) {
    const Palette standard({});
    // The first hexadecimal digit is the paper, the second the ink. Setting paper 15 below
    // therefore turns 0x70 into 0xF0, and the ink that was left unset keeps its standard value.
    EXPECT_EQ(standard.attribute(0, Colour::normal), 0x70);
    EXPECT_EQ(standard.attribute(6, Colour::highlight), 0x6F);
    EXPECT_EQ(standard.attribute(24, Colour::selected), 0x1E);
    EXPECT_EQ(standard.attribute(6, Colour::highlight.coded('1')), 0x4E);
    EXPECT_EQ(standard.attribute(6, Colour::accent.coded('1')), 0x74);
    EXPECT_EQ(standard.attribute(1, Colour::normal.inverted()), 129);

    Configuration configuration;
    configuration.attributes[0].paper = 15;
    EXPECT_EQ(Palette(configuration).attribute(0, Colour::normal), 0xF0);
    configuration.window_colour_letter = '1';
    EXPECT_EQ(Palette(configuration).attribute(6, Colour::normal.coded('1')), 0x07);
}

}  // namespace
}  // namespace kadro
