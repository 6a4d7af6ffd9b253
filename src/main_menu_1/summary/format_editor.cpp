/*
 * Lets the user edit the header record that holds the summary format of one element kind. The
 * record is copied, its text is turned into the user's own letters for typing, and the result is
 * turned back before it is stored. Stored formats therefore keep the internal letters that the
 * summary's formatting code switches on. The two conversions must stay each other's reverse, or a
 * format would change by being edited.
 */
#include "main_menu_1/summary/format_editor.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "main_menu_1/summary/element_summary.h"
#include "main_menu_1/summary/messages.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/key_bars.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <array>

namespace kadro::main_menu_1 {
namespace {

// Message numbers, shown one to a row from first_legend_row on, here rows 8 to 13.
constexpr std::array legend{368, 369, 370, 371, 372, 419};
/// A stored format that is blank this far is offered as the default.
constexpr std::size_t format_significant = 10;

constexpr int left = 2;
constexpr int title_row = 3;
constexpr CellPosition kind_place{4, 20};
constexpr int format_row = 6;
constexpr int first_legend_row = 8;

/// The letters that stand for an element, and the periods' H, are the user's own; every other
/// character stays as it is.
char letter_localised(const MessageTexts& texts, char letter) {
    using records::LetterClass;
    if (letter == element_summary_letter::periods)
        return letter_localize(texts, letter, LetterClass::weekly_periods);
    if (element_summary_letter::kinds.find(letter) != std::string_view::npos)
        return letter_localize(texts, letter, LetterClass::element_kind);
    return letter;
}

char letter_internal(const MessageTexts& texts, char letter) {
    using records::LetterClass;
    // The result must be one of the summary's own letters, so letters of other kinds stay as
    // typed. Element kinds are tried before the periods, so a letter that fits both becomes the
    // element's.
    if (const char kind = letter_internalize(texts, letter, LetterClass::element_kind);
        element_summary_letter::kinds.find(kind) != std::string_view::npos)
        return kind;
    if (letter_internalize(texts, letter, LetterClass::weekly_periods) ==
        element_summary_letter::periods)
        return element_summary_letter::periods;
    return letter;
}

// One character gives one character, so the runs keep their lengths, and with them the field
// widths and the choice between key and name.
std::string format_localised(const MessageTexts& texts, std::string_view format) {
    std::string converted;
    for (const char character : format)
        converted += letter_localised(texts, character);
    return converted;
}

std::string format_internal(const MessageTexts& texts, std::string_view format) {
    std::string converted;
    for (const char character : format)
        converted += letter_internal(texts, character);
    return converted;
}

void screen_show(records::Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2});
    workspace.screen_heading_show(summary_msg::title);
    console.key_bar().function_key_bar_show({summary_msg::format_bar},
                                            records::help_key_functions());
    console.window_message_show(summary_msg::format_title, title_row, left, Colour::highlight);
    console.window_message_show(summary_msg::kind_name(kind), kind_place.row, kind_place.column);
    for (int row = first_legend_row; const int line : legend)
        console.window_message_show(line, row++, left);
    console.field_help_line_show(summary_msg::format_hint, summary_msg::format_help);
}

}  // namespace

void menu1_summary_format_edit(records::Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    screen_show(workspace, kind);
    const int position = summary_format_position(kind);
    // Works on a copy, so the table keeps the old format until the record is written back at the
    // end.
    DataRecord record = workspace.data()[position];
    // The default is the record at the same position of a header block completed from nothing. It
    // replaces the whole record, not just its text.
    if (is_blank(record.text(summary_format::text).substr(0, format_significant)))
        record = records::header_block_complete({}, "")[static_cast<std::size_t>(position)];

    std::string format = format_localised(console.texts(), record.text(summary_format::text));
    if (field_asked_until_right(console, format, format_row, left, {.colour = Colour::highlight},
                                any_text_taken)
            .changed()) {
        // Asked only once the text has changed. A refusal leaves before anything is written, so
        // the stored format stays.
        if (workspace.change_refused())
            return;
        record.set(summary_format::text, format_internal(console.texts(), format));
    }
    // Written even if nothing was typed, so a default that the user merely looked at becomes the
    // stored format. A workspace opened for viewing only is left alone.
    if (!workspace.view_only())
        workspace.data().TABAUS(record, position);
}

}  // namespace kadro::main_menu_1
