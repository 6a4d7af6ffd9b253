/*
 * Shows the items found by one diagnosis as running text with a cursor that moves from item to
 * item, and prints the same items on paper. The screen function paints heading, count and key bar,
 * defines the list window and then hands control to a loop that draws, reads a key and handles it.
 * The first key the loop does not know ends it and goes back to the caller with the current item.
 * An optional timetable window beside the list follows the cursor. Screen and print both get their
 * lines from ItemLayout, but with different limits.
 */
#include "timetable_screens/diagnosis/diagnosis_list.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/optimiser/optimiser.h"
#include "framework/console.h"
#include "framework/keybar/screen_functions.h"
#include "framework/lists/list_window.h"
#include "framework/print/print_driver.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/item_layout.h"
#include "timetable_screens/diagnosis/messages.h"
#include "timetable_screens/help/key_help_page.h"
#include "timetable_screens/optimisation/valuation_window.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/timetable_window.h"

namespace kadro::timetable_screens {
namespace {

namespace list_msg {
constexpr int first_key_help = 6840;
constexpr int last_key_help = 6842;
constexpr int nothing_found = 9362;
constexpr int item_count = 9387;
constexpr int key_bar = 9695;
}  // namespace list_msg

constexpr KeyFunction list_functions[] = {
    function_list_function,
    {Key::f2, 9430, 9440},
    {Key::f3, 9431, 9441},
    {Key::f4, 9432, 9442},
    {Key::f5, 9433, 9443},
    {Key::f6, 9434, 9444},
    {Key::f7, 9438, 9448},
    {Key::f8, 9435, 9445},
    {Key::f9, diagnosis_msg::week_choice, diagnosis_msg::week_choice_help},
    {Key::f10, 9437, 9447},
};

constexpr int heading_row = 3;
constexpr int title_row = 5;
constexpr int format_row = 6;
constexpr int window_row = 7;
constexpr int count_row = -6;
constexpr int prompt_column = 30;
constexpr int rows_around_list = 14;
constexpr int list_layout = 3060;
constexpr int list_slot = 9;
constexpr WindowPlace timetable_place{.layout = 3063, .row = window_row, .column = -1, .slot = 5};

constexpr int longest_line = 80;
/// No item is begun in the last columns of a line.
constexpr int line_reserve = 10;

void screen_line_show(Console& console, std::string_view text, int row, Colour colour) {
    console.field_show(text, row, 1, console.columns(), colour, TextFlow::prose);
}

/// The list window, and the timetable that follows its cursor.
class ItemList {
public:
    // The window layout list_layout must have been defined before, as the window is opened from
    // it. A width of 78 gives the item layout the limits 68 and 78.
    ItemList(Workbench& workbench, std::span<const engine::DiagnosisItem> items,
             TimetableWindowSet& timetable, int width)
        : workbench_(workbench), console_(workbench.console()), items_(items),
          timetable_(timetable),
          layout_(items, width - line_reserve, std::min(width, longest_line)),
          window_(console_, {.layout = list_layout}), lines_(line_count(), window_.rows()) {
        // Lines count from 0, so the maximum is the index of the last line. A list that fits into
        // the window gets no bar.
        if (line_count() > window_.rows())
            console_.windows().scroll_bar_set(ScrollRange{.maximum = line_count() - 1});
    }

    ListExit run() {
        for (;;) {
            draw();
            // The returned pointer leads into the caller's items, which must outlive its use.
            if (const Key key = key_read(); !key_handle(key))
                return {key, items_.empty() ? nullptr : &item()};
        }
    }

private:
    int line_count() const { return static_cast<int>(layout_.lines().size()); }
    const engine::DiagnosisItem& item() const { return items_[static_cast<std::size_t>(current_)]; }
    ItemLayout::Place place() const {
        // An empty list has no item to ask the layout about, yet drawing and reading keys still
        // need a place.
        return items_.empty() ? ItemLayout::Place{} : layout_.place(current_);
    }
    int cursor_row() const { return window_.row_of(lines_.line()); }

    void draw() {
        // Comes first, because the rows drawn below and cursor_row() depend on which lines are in
        // view.
        lines_.move_to(place().line);
        window_.draw(lines_, [this](int line, int row) {
            console_.window_text_show(layout_.lines()[static_cast<std::size_t>(line)], row, 2,
                                      Colour::normal, TextFlow::cells);
        });
        console_.windows().window_scroll_set(place().line);
        if (items_.empty())
            return;
        // Painted over the plain text of the same line, so it must follow the drawing of the
        // lines. Item columns count from 0 and the text starts in window column 2: an item at
        // column 12 appears in column 14.
        console_.window_text_show(item().shown(), cursor_row(), place().column + 2,
                                  Colour::selected, TextFlow::cells);
        // The set is empty when the list was opened without a timetable.
        if (timetable_.count() > 0)
            timetable_.timetable_window_element_set({item().element, item().period});
    }

    Key key_read() {
        const FieldOptions options{.help = [this] {
            key_help_page_show(console_, list_msg::first_key_help, list_msg::last_key_help);
            return false;
        }};
        return console_.key_read(cursor_row(), place().column + 2, options).key;
    }

    /// False for a key that ends the list.
    bool key_handle(Key key) {
        switch (key) {
        // Left and right stop at the ends and do not wrap around. The comparison below adds 1 or
        // 0: with three items, index 2 stays 2, and in an empty list the index stays 0.
        case Key::left: current_ = std::max(current_ - 1, 0); break;
        case Key::right: current_ += current_ + 1 < static_cast<int>(items_.size()); break;
        // Up and down look for an item near the present column in the neighbouring line, so the
        // index may jump by several items.
        case Key::up: move_to(place().line - 1, place().column); break;
        case Key::down: move_to(place().line + 1, place().column); break;
        case Key::scroll: move_to(place().line + window_.scroll_delta(), place().column); break;
        case Key::click:
            // A click that hits no line changes nothing and the list goes on. Otherwise the
            // clicked line counts from the top line in view, and the 2 columns added in drawing
            // are taken off again.
            if (const std::optional<int> line = window_.clicked_line())
                move_to(lines_.top() + *line, console_.click().column - 2);
            break;
        case Key::f3: valuation_show(); break;
        default: return false;
        }
        return true;
    }

    void move_to(int line, int column) {
        // Where the layout finds no item, the cursor stays where it is.
        current_ = layout_.item_nearest(line, column).value_or(current_);
    }

    void valuation_show() {
        workbench_.optimiser().valuation_show(workbench_.model());
        // The key only ends the look at the valuation; it is not passed on to the list.
        console_.key_wait();
        valuation_window_close(console_);
    }

    Workbench& workbench_;
    Console& console_;
    std::span<const engine::DiagnosisItem> items_;
    TimetableWindowSet& timetable_;
    // The order of these members matters: line_count() reads layout_ while window_ and lines_ are
    // set up, and lines_ needs the rows of window_.
    ItemLayout layout_;
    ListWindow window_;
    ListCursor lines_;
    // Index into items_. It stays 0 in an empty list, so item() may be called only after a check
    // for items.
    int current_ = 0;
};

std::string count_text(Workbench& workbench, std::size_t count) {
    return workbench.status().text(list_msg::item_count, {.numbers = {static_cast<int>(count)}});
}

}  // namespace

std::string diagnosis_title(Workbench& workbench, const engine::Diagnosis& diagnosis) {
    return std::string(trimmed_right(workbench.status().text(
        diagnosis.title, engine::diagnosis_title_values(workbench.model()))));
}

void diagnosis_heading_show(Workbench& workbench, const engine::Diagnosis& diagnosis) {
    Console& console = workbench.console();
    workbench.menu2_header_show(diagnosis_msg::title);
    screen_line_show(console, console.message_line(group_heading(command::group_of(diagnosis.id))),
                     heading_row, Colour::normal);
    screen_line_show(console, diagnosis_title(workbench, diagnosis), title_row, Colour::highlight);
}

ListExit diagnosis_list_run(Workbench& workbench, const engine::Diagnosis& diagnosis,
                            std::span<const engine::DiagnosisItem> items, bool with_timetable) {
    Console& console = workbench.console();
    diagnosis_heading_show(workbench, diagnosis);
    screen_line_show(console, console.message_line(diagnosis.format), format_row, Colour::normal);
    // The message for an empty list overwrites the title that the heading has just put in this
    // row; the title can still be read on the list window.
    if (items.empty())
        screen_line_show(console, console.message_line(list_msg::nothing_found), title_row,
                         Colour::highlight);
    else
        screen_line_show(console, count_text(workbench, items.size()), count_row, Colour::normal);
    console.window_message_show(msg::press_enter, count_row, prompt_column);
    console.key_bar().function_key_bar_show({list_msg::key_bar}, list_functions);
    console.key_bar().function_key_mark_set(Key::f10, with_timetable);

    // Must outlive the ItemList below, which keeps a reference to it.
    TimetableWindowSet timetable(workbench, OptionsRecord::interactive);
    // With 80 columns and a timetable 30 wide the list gets 48; without a timetable it gets 78.
    const int width = console.columns() - 2 - (with_timetable ? timetable.width() : 0);
    console.windows().window_layout_define(list_layout,
                                           {.slot = list_slot,
                                            .row = window_row,
                                            .column = 1,
                                            .height = console.rows() - rows_around_list,
                                            .width = width,
                                            .title = diagnosis_title(workbench, diagnosis)});
    if (with_timetable)
        timetable.timetable_window_open(timetable_place);
    const ListExit exit = ItemList(workbench, items, timetable, width).run();
    // Takes back the mark set above, so that it does not stay on F10 after the list is left.
    console.key_bar().function_key_mark_clear(Key::f10);
    return exit;
}

void diagnosis_title_print(Workbench& workbench, const engine::Diagnosis& diagnosis,
                           bool first_of_printout) {
    // The carriage control goes in front of the text, as the first part of the line handed to the
    // printer.
    workbench.printer().print_text_line(
        (first_of_printout ? carriage::next_line : carriage::skip_one) +
        diagnosis_title(workbench, diagnosis));
}

void diagnosis_items_print(Workbench& workbench, std::span<const engine::DiagnosisItem> items) {
    PrintDriver& printer = workbench.printer();
    const auto line_print = [&](const std::string& text) {
        printer.print_text_line(carriage::next_line + (' ' + text));
    };
    if (items.empty())
        line_print(workbench.console().message_line(list_msg::nothing_found));
    // Two columns less than the printer has, and at most 80: a line of 132 gives 80, one of 80
    // gives 78. Both limits are equal here, so no reserve is kept at the end of a line as on the
    // screen.
    const int width = std::min(printer.line_width() - 2, longest_line);
    const ItemLayout layout(items, width, width);
    for (const std::string& line : layout.lines())
        line_print(line);
}

}  // namespace kadro::timetable_screens
