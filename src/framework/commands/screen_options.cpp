/*
 * Carries out the commands of the options menu by changing the console's status or its window
 * layouts. A new column count or font is stored first and then fitted, which also tells the
 * running screen to return so that it is built again. The button commands only edit the list of
 * suppressed buttons, which is kept by text number, not by key.
 */
#include "framework/commands/screen_options.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/messages.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace kadro {
namespace {

/// The field for the number of columns stands in front of its label.
constexpr int columns_row = 3;
constexpr int columns_field_column = 3;
constexpr int columns_label_column = 8;
constexpr int columns_digits = 3;

void screen_columns_set(Console& console) {
    std::string digits = decimal_format_blanked(console.columns(), columns_digits);
    FieldResult result;
    {
        // The inner block ends the window's life before the grid is fitted anew.
        const OpenWindow window(console.windows(), {.slot = 23, .height = 3, .width = 60});
        do {
            console.window_message_show(framework_msg::columns_per_line, columns_row,
                                        columns_label_column);
            result = console.field_input(digits, columns_row, columns_field_column);
            if (result.key == Key::f5)
                console.texts().numbers_shown_toggle();
        } while (result.key == Key::f5);
    }
    if (result.key == Key::escape)
        return;
    // The typed number is brought into the permitted range without a notice.
    console.status().columns =
        std::clamp(decimal_parse(digits), ScreenStatus::fewest_columns, ScreenStatus::most_columns);
    console.screen_font_fit();
}

void button_bar_show_all(Console& console) {
    // Only functions on the present key bar are released; other suppressed texts stay in the list.
    for (const KeyFunction& function : console.key_bar().functions())
        std::erase(console.status().suppressed_buttons, function.text);
}

void button_suppress(Console& console, Key key) {
    std::vector<int>& suppressed = console.status().suppressed_buttons;
    // Several functions may share a key, and each of their texts is added, but none twice.
    for (const KeyFunction& function : console.key_bar().functions())
        if (function.key == key &&
            std::find(suppressed.begin(), suppressed.end(), function.text) == suppressed.end())
            suppressed.push_back(function.text);
}

void button_bar_hide_pick(Console& console) {
    console.message_show({.messages = {framework_msg::click_button_to_suppress},
                          .kind = BoxKind::show_only,
                          .slot = window_slot::notice,
                          .title = framework_msg::help_title});
    console.windows().select(window_slot::notice);
    for (Key key; (key = console.key_read(2, 2, {.passes_help_keys = true}).key) != Key::escape;)
        button_suppress(console, key);
    console.windows().text_window_close(window_slot::notice);
}

void screen_font_choose(Console& console, ScreenFont& stored, bool fixed_pitch) {
    // A stored weight of 0 means that none was set; the dialog then opens at 400.
    constexpr int regular = 400;
    const std::optional<Font> chosen = console.platform().dialogs().font_choose(
        {.face = to_utf8(stored.face),
         .weight = stored.weight != 0 ? stored.weight : regular,
         .fixed_pitch = fixed_pitch});
    if (!chosen)
        return;
    // `stored` refers into the console's status, from which the fit reads both fonts, so it must
    // be written first.
    stored.face = from_utf8(chosen->face);
    stored.weight = chosen->weight;
    console.screen_font_fit();
}

}  // namespace

void screen_option_command(Console& console, int id) {
    // These commands can run while another one waits, and their own inputs would then answer
    // Escape at once. The hold lowers the flag meanwhile. At its end the flag is up if it was
    // before or if a fit has raised it, so the request to rebuild the screen is not lost.
    const CommandHold hold(console.commands());
    switch (id) {
    case command::screen_columns: return screen_columns_set(console);
    case command::buttons_show_all: return button_bar_show_all(console);
    case command::buttons_hide: return button_bar_hide_pick(console);
    case command::standard_windows: return console.windows().window_layouts_reset();
    case command::fixed_font: return screen_font_choose(console, console.status().fixed_font, true);
    case command::variable_font:
        return screen_font_choose(console, console.status().variable_font, false);
    }
}

}  // namespace kadro
