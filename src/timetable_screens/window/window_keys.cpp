/*
 * Turns one input at the cursor of the timetable windows into a move, a window action or a result
 * for the screen. timetable_window_keys brings the windows up to date, waits in cursor_input, and
 * offers the input to the lesson strip before key_act or the caller gets it. key_act tries its own
 * function keys first and then cursor_move, which hands arrows and paging to the move methods.
 * They all work on the cursor kept in the shared window set, and a key that none of them uses goes
 * back in WindowInput::key.
 */
#include "timetable_screens/window/window_keys.h"

#include "data_format/text.h"
#include "timetable_screens/help/key_help_page.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/dimensions_form.h"
#include "timetable_screens/window/element_info.h"
#include "timetable_screens/window/lesson_strip.h"
#include "timetable_screens/window/messages.h"

#include <algorithm>
#include <utility>

namespace kadro::timetable_screens {
namespace {

using engine::PeriodIndex;

void window_help_show(Console& console) {
    key_help_page_show(console, window_msg::first_key_help, window_msg::last_key_help);
}

/// The period with that number on the nearest day that has it, from `day` on in one direction.
PeriodIndex period_on_days(const engine::TimeGrid& periods, int number, int day, int direction) {
    // A day that lacks the number is passed over. From a day index outside the grid, such as -1
    // after a step left from the first day, the loop does not run and the answer is no_period.
    for (; day >= 0 && day < std::ssize(periods.days); day += direction) {
        const int weekday = periods.days[static_cast<std::size_t>(day)].weekday;
        if (const PeriodIndex period = periods.find(weekday, number); period != engine::no_period)
            return period;
    }
    return engine::no_period;
}

/// What the current window shows in a cell.
std::string cell_shown(Console& console, int row, int column, int width) {
    const TextWindows& windows = console.windows();
    const std::string line = windows.text_window_record_get(windows.current()).row_text(row);
    return std::string(columns_of(line, column, width));
}

}  // namespace

WindowInput WindowKeys::timetable_window_keys(DragHandler* drag) {
    windows_.timetable_windows_follow();
    windows_.detail().lesson_detail_show(windows_.cursor());
    news_show();
    WindowInput input = cursor_input(drag);
    // A message outlives a dropped input and is closed by any other. news_show runs before the
    // wait, so it still finds the message of the previous round open and keeps quiet.
    if (input.key != Key::dropped)
        windows_.workbench().console().windows().text_window_close(window_slot::message);

    // Escape is returned before the strip is asked, so it reaches the screen whatever the cell
    // holds.
    if (input.key == Key::escape)
        return {.key = Key::escape};
    if (cell_lessons_strip_key(windows_.workbench(), windows_.cursor(), input.key, input.typed))
        return {};
    // Typed text skips key_act: after "MAT" and Enter the screen gets both, and the cursor has not
    // moved.
    return input.typed.empty() ? key_act(input.key) : input;
}

WindowInput WindowKeys::key_act(Key key) {
    switch (key) {
    case Key::f2: window_help_show(windows_.workbench().console()); return {};
    case Key::f3: window_dimensions_form_run(windows_); return {.resized = true};
    case Key::control_f10: windows_.display_mode_cycle(); return {};
    case Key::control_plus: return {.key = Key::shift_f4};
    default: break;
    }
    // Taken before the move, because cursor_move tells only whether the key is one of the
    // cursor's. Up in period 1 is such a key, yet moved stays false.
    const int window = windows_.current();
    const CellPlace cursor = windows_.cursor();
    if (!cursor_move(key))
        return {.key = key};
    const bool moved = windows_.current() != window || windows_.cursor() != cursor;
    // A click on the cursor's own cell means something to the interactive timetable.
    return {.key = key == Key::click && !moved ? key : Key::none, .moved = moved};
}

/// Names the display mode or the element, for one input after it changed. They share one corner,
/// and give way to a message.
void WindowKeys::news_show() {
    Workbench& workbench = windows_.workbench();
    TextWindows& text_windows = workbench.console().windows();
    const engine::ElementRef element = windows_.cursor().element;
    const CellDisplayMode mode = windows_.options().mode_of(element.kind);
    text_windows.text_window_close(windows_.info_slot());
    // Leaving before the exchanges below keeps the old values, so a change that happens under a
    // message is told in a later round.
    if (text_windows.text_window_is_open(window_slot::message))
        return;
    // On the first call no mode has been told, so value_or compares the mode with itself and no
    // prompt appears. When a prompt does appear, element_told_ is left as it was, and a new
    // element still gets its popup in a later round.
    if (std::exchange(mode_told_, mode).value_or(mode) != mode)
        workbench.status().prompt_show(display_mode_prompt(mode));
    else if (std::exchange(element_told_, element) != element)
        element_info_popup_show(workbench, element, -6, -2, windows_.info_slot());
}

WindowInput WindowKeys::cursor_input(DragHandler* drag) {
    Console& console = windows_.workbench().console();
    // The scope must stand before cell_shown is called, which reads its row from whichever window
    // is current.
    const WindowScope scope(console.windows(), windows_.slot(windows_.current()));
    const WeekGridShape shape = windows_.shape_of(windows_.current());
    const int row = windows_.cursor_row();
    const int column = windows_.cursor_column();
    week_grid_labels_mark(windows_.workbench(), shape, windows_.cursor().period);

    const auto help = [&] {
        window_help_show(console);
        return false;
    };
    // The field holds key_width characters although only cell_width of them are visible, so a full
    // key can be typed into a cell one character wide.
    std::string text = padded(cell_shown(console, row, column, shape.cell_width), key_width);
    const FieldResult result = console.field_input(text, row, column,
                                                   {.colour = Colour::selected,
                                                    .lower_case = true,
                                                    .arrows_leave = true,
                                                    .shown_width = shape.cell_width,
                                                    .help = help,
                                                    .drag = drag});
    // Without a change the cell's own text must not count as typed, or every arrow key would hand
    // it to the screen as input.
    if (!result.changed())
        return {.key = result.raw_key};
    // At least one character is kept: a blank typed over a cell trims to length 0 but is returned
    // as " ", which differs from nothing typed.
    text.resize(static_cast<std::size_t>(std::max(text_trimmed_length(text), 1)));
    return {.key = result.raw_key, .typed = text};
}

/// False for a key that is none of the cursor's.
bool WindowKeys::cursor_move(Key key) {
    switch (key) {
    case Key::enter:
    case Key::right: day_move(1); return true;
    case Key::left: day_move(-1); return true;
    case Key::down: period_move(1); return true;
    case Key::up: period_move(-1); return true;
    case Key::control_right: window_move(1); return true;
    case Key::control_left: window_move(-1); return true;
    // At the edge page_move gives false, and key_act then leaves the key to the screen.
    case Key::page_down: return page_move(1);
    case Key::page_up: return page_move(-1);
    case Key::click: return windows_.timetable_window_click(windows_.workbench().console().click());
    default: return false;
    }
}

void WindowKeys::window_move(int direction) {
    const int count = windows_.count();
    // The count is added so that the remainder never turns negative: from window 0 of 3 a step
    // left gives (0 + 3 - 1) % 3 = 2.
    windows_.timetable_window_select((windows_.current() + count + direction) % count);
}

/// Beyond the last day lies the first day of the next window.
void WindowKeys::day_move(int direction) {
    const engine::TimeGrid& periods = windows_.workbench().model().periods;
    const engine::PeriodEntry& from = periods[windows_.cursor().period];
    PeriodIndex period =
        period_on_days(periods, from.number_in_day, from.day_index + direction, direction);
    // The search starts again at the opposite edge of the next window, for the same period number.
    // It comes to the day it set out from at the latest, and that day has the number. With a
    // single window the cursor wraps round within it.
    if (period == engine::no_period) {
        window_move(direction);
        const int edge = direction > 0 ? 0 : static_cast<int>(periods.days.size()) - 1;
        period = period_on_days(periods, from.number_in_day, edge, direction);
    }
    windows_.timetable_window_element_set({.period = period});
}

/// Stops at the top and the bottom of the grid, but leads from a short day into the next.
void WindowKeys::period_move(int direction) {
    const engine::TimeGrid& periods = windows_.workbench().model().periods;
    const PeriodIndex from = windows_.cursor().period;
    const int edge = direction > 0 ? periods.periods_per_day : 1;
    // With 8 periods per day, Down in period 8 does nothing, while on a day that ends with period
    // 6 it goes to index + 1, the start of the next day. The clamp holds the cursor at the two
    // ends of the whole grid.
    if (periods[from].number_in_day != edge)
        windows_.timetable_window_element_set(
            {.period = std::clamp(from + direction, 0, periods.size() - 1)});
}

/// To the edge of the rows shown, and from there a page further. False when no rows lie beyond.
bool WindowKeys::page_move(int direction) {
    const engine::TimeGrid& periods = windows_.workbench().model().periods;
    const int first = windows_.first_row_shown();
    const int last = windows_.last_row_shown();
    if (direction > 0 ? last >= periods.periods_per_day : first <= 1)
        return false;
    const engine::PeriodEntry& from = periods[windows_.cursor().period];
    const int edge = direction > 0 ? last : first;
    // With rows 1 to 6 shown of 12, Page Down in period 3 goes to 6, and from 6 to 6 + (6 - 1) =
    // 11. The clamp below keeps the cursor on its day when that day has no such period.
    const int number = from.number_in_day != edge ? edge : edge + direction * (last - first);
    windows_.timetable_window_element_set(
        {.period =
             std::clamp(from.index + number - from.number_in_day, from.day_first, from.day_last)});
    return true;
}

}  // namespace kadro::timetable_screens
