/*
 * Shows the lesson summary of one element at a time on the screen, or prints it for a range of
 * elements. Both ways get their figures from summary_of and their text from summary_lines, so they
 * share one column layout and differ in width and paging. The screen loop leafs through the
 * elements and can start the printing itself. Warnings about overbooking appear on the screen
 * only.
 */
#include "main_menu_1/summary/lesson_summary.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "main_menu_1/summary/element_summary.h"
#include "main_menu_1/summary/messages.h"
#include "records/entry/entity_goto.h"
#include "records/entry/key_bars.h"
#include "records/module/menu_bars.h"
#include "records/requests/element_requests.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

namespace msg = summary_msg;
using records::no_record;
using records::RecordTable;
using records::Workspace;

// The key bar, the menu bar and the input loop all take the key from here, so that they agree.
constexpr KeyFunction print_function{Key::f8, 3495, 4495};
/// Main menu II counts an element's periods in one byte.
constexpr int most_periods = 255;

namespace column {
constexpr int key = 1;
// Used in the screen's element row only. In the summary lines the sums follow the key directly.
constexpr int name = 10;
constexpr int used = 7;
constexpr int mornings_needed = 11;
constexpr int available = 16;
constexpr int available_mornings = 20;
// Lesson text starts here, so whatever summary_lines places before it has 24 columns.
constexpr int lessons = 25;
}  // namespace column

/// The least digits of each sum; a larger one widens its field.
namespace figure_width {
constexpr int used = 3;
constexpr int mornings_needed = 2;
constexpr int available = 3;
constexpr int available_mornings = 3;
}  // namespace figure_width

namespace row {
constexpr int kind = 2;
constexpr int element = 4;
constexpr int titles = 5;
constexpr int first_lesson = 7;
constexpr int below_lessons = 6;  ///< Rows, for the help line and the key bar.
}  // namespace row

constexpr int screen_text_width = 60;
constexpr int wide_print_line = 132;
// With the 24 columns before it, the text ends at column 124 of 132. The narrow width ends at 79,
// which leaves room for the blank after the last lesson on a line of 80.
constexpr int wide_text_width = 100;
constexpr int narrow_text_width = 55;
/// An element begins a new page unless more lines than this are left.
constexpr int lines_for_element = 8;

// Joins both halves of the summary; overbooked() can be asked only of a result from here.
ElementSummary summary_of(const Workspace& workspace, int element) {
    ElementSummary summary = element_lessons_collect(workspace.data(), element);
    summary.available =
        menu1_element_availability(time_requests_load(workspace, element), workspace.week_grid());
    return summary;
}

/// At least one line, the first with the key and the sums.
std::vector<std::string> summary_lines(const RecordTable& data, int element,
                                       const ElementSummary& summary, int text_width) {
    const auto kind = static_cast<ElementKind>(data[element].letter());
    std::vector lines = menu1_summary_line_format(data, summary.lessons,
                                                  menu1_summary_format_get(data, kind), text_width);
    // An element without lessons still needs a line to carry its key and its sums.
    if (lines.empty())
        lines.emplace_back();
    // The blanks must go in before the key and the sums are placed, which would otherwise
    // overwrite the first lessons.
    for (std::string& line : lines)
        line.insert(0, column::lessons - 1, ' ');
    const auto figure = [&](int column, int value, int width) {
        // A value of 1234 in a field of 3 gets 4 digits instead of losing one.
        const int whole = std::max(width, length_of(std::to_string(value)));
        text_place(lines.front(), column, decimal_format_blanked(value, whole));
    };
    text_place(lines.front(), column::key, data[element].text(entity_head::key));
    figure(column::used, summary.used.all, figure_width::used);
    figure(column::mornings_needed, summary.used.mornings, figure_width::mornings_needed);
    figure(column::available, summary.available.all, figure_width::available);
    figure(column::available_mornings, summary.available.mornings,
           figure_width::available_mornings);
    return lines;
}

// Draws what stays the same while the user goes from element to element; element_show fills in the
// rest.
void frame_show(Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    workspace.screen_heading_show(msg::title);
    console.key_bar().function_key_bar_show({msg::key_bar}, records::help_key_functions());
    console.key_bar().function_set(print_function);
    console.window_message_show(msg::kind_name(kind), row::kind, 1, Colour::highlight);
    // The two lines of the titles go to rows 5 and 6, right above the first lesson row.
    for (const int line : {1, 2}) {
        console.field_show(console.message_line(msg::column_titles, {}, line),
                           row::titles + line - 1, 1, console.columns(), Colour::highlight);
    }
    console.field_help_line_show(msg::choice_hint, msg::choice_help);
}

void element_show(Workspace& workspace, int element) {
    Console& console = workspace.console();
    const DataRecord& head = workspace.data()[element];
    const ElementSummary summary = summary_of(workspace, element);
    // On a screen of 80 columns a line of 60 from its column would lose its end at the edge.
    const int width = std::min(screen_text_width, console.columns() - column::lessons + 1);
    std::vector lines = summary_lines(workspace.data(), element, summary, width);
    // With 25 rows on the screen this gives 13 lines, in rows 7 to 19.
    const auto rows =
        static_cast<std::size_t>(console.rows() - row::below_lessons - row::first_lesson + 1);
    // When 15 lines meet 13 rows, the thirteenth gives way to the note that there are more, and
    // the last two are cut off.
    if (lines.size() > rows)
        lines[rows - 1] = padded("", column::lessons - 1) + console.message_line(msg::more_lessons);
    // Also lengthens a short list with empty lines, which wipe what the element shown before left
    // in those rows.
    lines.resize(rows);

    console.window_text_show(head.text(entity_head::key), row::element, column::key);
    console.window_text_show(head.text(entity_head::name), row::element, column::name,
                             Colour::normal, TextFlow::prose);
    for (int at = row::first_lesson; const std::string& line : lines)
        console.field_show(line, at++, 1, console.columns(), Colour::normal, TextFlow::cells);

    // The notices come after the drawing, so the figures they speak of are already on the screen.
    // Either can appear without the other: 28 periods used of 30 are still overbooked if 22 of
    // them need a morning and only 20 mornings are free.
    if (summary.overbooked())
        console.message_show(msg::overbooked, BoxKind::notice);
    // 255 periods still pass; 256 bring the notice.
    if (summary.used.all > most_periods) {
        console.message_show(msg::too_many_periods, BoxKind::notice,
                             {.text = std::string(head.text(entity_head::key))});
    }
}

void element_print(Workspace& workspace, int element) {
    PrintDriver& printer = workspace.printer();
    const ElementSummary summary = summary_of(workspace, element);
    const int width = printer.line_width() >= wide_print_line ? wide_text_width : narrow_text_width;
    char control = summary.lessons.empty() ? carriage::next_line : carriage::skip_one;
    // Only an element with lessons may ask for a new page: with 8 lines left it does, with 9 it
    // does not. One without lessons takes a single line directly below the one before.
    if (!summary.lessons.empty() && printer.lines_left() <= lines_for_element)
        control = carriage::new_page;
    for (const std::string& text : summary_lines(workspace.data(), element, summary, width)) {
        printer.print_line_emit(PrintLine().carriage_set(control).put(1, text));
        // The first line's control sets the element apart; its further lines follow one another
        // closely.
        control = carriage::next_line;
    }
}

}  // namespace

void menu1_lesson_summary_show(Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    const RecordTable& data = workspace.data();
    int element = entity_goto(data, kind, "#1");
    // With no element of this kind, the notice comes before any of the screen is drawn.
    if (element == no_record) {
        console.message_show(msg::no_data, BoxKind::notice);
        return;
    }
    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2, print_function.key});
    frame_show(workspace, kind);
    element_show(workspace, element);
    for (;;) {
        const auto [key, chosen] =
            entity_goto_input(console, data, kind, element, row::element, column::key);
        if (key == Key::escape)
            return;
        // The print key is itself a function key, so it must be tested before the branch that
        // ignores the others. After printing, control runs on to element_show, which fills the
        // fresh frame again.
        if (key == print_function.key) {
            menu1_lesson_summary_print(workspace, kind);
            // Printing asks for its range on this same console, so the frame has to be drawn anew.
            frame_show(workspace, kind);
        } else if (is_function_key(key)) {
            continue;
        }
        // Keeping the chosen element makes the next input start from the one on the screen.
        element_show(workspace, element = chosen);
    }
}

void menu1_lesson_summary_print(Workspace& workspace, ElementKind kind) {
    const RecordTable& data = workspace.data();
    PrintDriver& printer = workspace.printer();
    const std::optional range = range_select(workspace.console(), data, kind);
    // The range is asked first, so a cancelled choice never starts the printer. The heading is the
    // same message as the titles on the screen, which ties the printed columns to the screen's.
    if (!range || !print_start(printer, {.heading_text = msg::column_titles}))
        return;
    for (const int element : data.heads(kind)) {
        // After a stop the loop runs through the remaining heads without printing, and print_close
        // is still reached.
        if (!printer.stopped() && range->holds(data, element) &&
            !records::is_separator(data[element]) &&
            !has_flag(data[element], records::RecordFlag::excluded))
            element_print(workspace, element);
    }
    printer.print_close();
}

}  // namespace kadro::main_menu_1
