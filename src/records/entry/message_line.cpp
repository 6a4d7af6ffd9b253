/*
 * Writes single lines of text across the whole screen, outside the window in which a list or form
 * works. Messages and element names have separate rows, so both can stand at once.
 */
#include "records/entry/message_line.h"

#include "framework/console.h"
#include "framework/program/signals.h"

namespace kadro::records {

namespace {

constexpr int message_row = -4;
constexpr int name_row = -6;

void line_show(Console& console, std::string_view text, int row, Colour colour) {
    const WindowScope scope(console.windows(), whole_screen);
    // Blanks the full width first, or a short text would leave the end of a longer one standing.
    console.field_show("", row, 1, console.columns());
    console.window_text_show(text, row, 1, colour, TextFlow::prose);
}

}  // namespace

void field_message_show(Console& console, int message, const MessageArguments& arguments) {
    line_show(console, console.message_line(message, arguments), message_row, Colour::selected);
    tone_play(console, Tone::error);
}

void field_message_show(Console& console, const Finding& finding) {
    field_message_show(console, finding.message, text_argument(finding.key));
}

void message_line_clear(Console& console) {
    line_show(console, "", message_row, Colour::normal);
    // The message took the place of the bar's prompt, so the row on show is drawn again. Without a
    // bar, blanking is enough.
    if (FunctionKeyBar& bar = console.key_bar(); bar.rows_present() > 0)
        bar.row_show(bar.row_shown());
}

void reference_name_show(Console& console, std::string_view name) {
    line_show(console, name, name_row, Colour::normal);
}

MessageArguments text_argument(std::string_view text) {
    MessageArguments arguments;
    arguments.text = text;
    return arguments;
}

}  // namespace kadro::records
