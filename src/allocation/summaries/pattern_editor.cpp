/*
 * Shows the pattern of a summary format in a window and lets the user change it. Both entry points
 * load the format by its head and draw it through form_open, which turns the stored kind letters
 * into those of the user's language. Editing turns them back before storing, and stores only if
 * the text has changed.
 */
#include "allocation/summaries/pattern_editor.h"

#include "allocation/summaries/summary_format.h"
#include "allocation/summaries/summary_pattern.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/dictionary/letter_table.h"
#include "records/fields/small_form.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::RecordTable;
using records::SmallForm;
using records::Workspace;

namespace msg {
constexpr int layout_title = 13201;
constexpr int window_title = 13202;
constexpr int layout_help = 14202;
constexpr int window_help = 14201;
}  // namespace msg

constexpr int window_layout = 1015;
constexpr int window_row = -6;
constexpr int help_row = 8;
constexpr int visible_width = 76;
constexpr int shortest_line = 78;
constexpr int longest_line = 250;

enum class Letters { stored, shown };

/// Only the letters of the three kinds differ between the file and the screen.
std::string pattern_convert(Console& console, std::string pattern, Letters wanted) {
    constexpr std::string_view stored = "KLF";
    std::string shown;
    // Letters are paired by position: if K is shown as C, index 0 links the two in both
    // directions.
    for (const char letter : stored)
        shown += letter_localize(console.texts(), letter, records::LetterClass::element_kind);
    const std::string_view from = wanted == Letters::shown ? stored : shown;
    const std::string_view to = wanted == Letters::shown ? shown : stored;
    // Each character is replaced at most once, so overlapping alphabets do no harm: with "KLF"
    // shown as "LKF", the pattern "KL" becomes "LK".
    for (char& letter : pattern)
        if (const std::size_t at = from.find(letter); at != std::string_view::npos)
            letter = to[at];
    return pattern;
}

int line_length(Workspace& workspace) {
    // The print size must be loaded first, as the line width is read from the printer.
    print_size_load(workspace.printer());
    const int width = workspace.printer().line_width();
    // A width out of range is not brought to the nearest limit: 300 gives 78, not 250.
    return width < shortest_line || width > longest_line ? shortest_line : width;
}

/// Opens the window and draws the form in it.
SmallForm form_open(Workspace& workspace, const SummaryFormat& format, int length) {
    Console& console = workspace.console();
    const std::string text = pattern_convert(console, bars_drawn(format.pattern), Letters::shown);
    // The length is a minimum. A text of 90 characters keeps them all at a length of 78, and
    // length 0 adds no blanks.
    const SmallForm form{.fields = {{2, padded(text, std::max(length, length_of(text)))}},
                         .column = 2,
                         .visible_width = visible_width,
                         .ends = SmallForm::Ends::leave};
    console.windows().window_layout_open(
        window_layout,
        {.slot = pattern_slot,
         .row = window_row,
         .column = 2,
         .width = visible_width,
         .title = console.message_line(format.is_matrix ? msg::window_title : msg::layout_title)});
    small_form_draw(console, form);
    return form;
}

}  // namespace

void summary_pattern_show(Workspace& workspace, const RecordTable& formats, int head) {
    const WindowScope scope(workspace.console().windows());
    form_open(workspace, summary_format_load(formats, head), 0);
}

void summary_pattern_edit(Workspace& workspace, RecordTable& formats, int head) {
    Console& console = workspace.console();
    // Asked before any window is opened, so a refusal leaves the screen as it was.
    if (workspace.change_refused())
        return;
    const SummaryFormat format = summary_format_load(formats, head);
    const int help = format.is_matrix ? msg::window_help : msg::layout_help;
    const WindowScope scope(console.windows());

    constexpr int help_lines = 4;
    const OpenWindow legend(console.windows(), {.slot = window_slot::notice,
                                                .row = help_row,
                                                .height = help_lines,
                                                .width = visible_width});
    for (int line = 1; line <= help_lines; ++line)
        console.window_message_show(help, line + 1, 2, Colour::normal, {}, line);
    console.field_help_line_show(0, help);

    // A layout line is padded to the printer's line, which gives room to type behind its end; a
    // matrix window keeps its own length.
    SmallForm form = form_open(workspace, format, format.is_matrix ? 0 : line_length(workspace));
    // Taken from the form and not from the format, because drawing the bars, converting and
    // padding may already have altered the text. Compared with the stored pattern, an untouched
    // form could pass for a change.
    const std::string before = form.fields.front().text;
    small_form_input(console, form);
    if (const std::string& text = form.fields.front().text; text != before)
        summary_pattern_store(formats, head, pattern_convert(console, text, Letters::stored));
}

}  // namespace kadro::allocation
