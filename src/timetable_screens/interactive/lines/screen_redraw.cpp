#include "timetable_screens/interactive/lines/screen_redraw.h"

#include "timetable_screens/interactive/commands/key_bars.h"
#include "timetable_screens/interactive/lines/line_drawing.h"
#include "timetable_screens/interactive/lines/recent_window.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/detail_window.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int scroll_bar_width = 2;

constexpr WindowPlace window_places[most_timetable_windows] = {
    {.layout = 3041, .slot = 5}, {.layout = 3045, .slot = 7}, {.layout = 3046, .slot = 8}};

/// From right to left, standing on the detail window, so that they hide as few periods and as
/// little of the current lesson's line as they can. The places are remembered, so they count from
/// the lower right corner and hold for any size of the screen.
int side_windows_row(const InteractiveState& state) {
    const int last_row = first_line_row + visible_lines_compute(state) - 1;
    return last_row - state.console.rows() - 1;
}

/// The recent lessons stand right of the timetable windows, by the scroll bar.
constexpr int recent_lessons_column = -1 - scroll_bar_width;

/// As a `WindowRequest::column`: each timetable window stands left of the one before it.
int timetable_window_column(const InteractiveState& state, int window) {
    int column = recent_lessons_column - recent_lessons_window_width;
    for (int before = 0; before < window; ++before)
        column -= state.windows.width(before);
    return column;
}

void timetable_windows_open(InteractiveState& state) {
    TimetableWindowSet& windows = state.windows;
    const int row = side_windows_row(state);
    recent_lessons_window_open(state, row, recent_lessons_column);
    for (int window = 0; window < windows.options().window_count; ++window) {
        WindowPlace place = window_places[window];
        place.row = row;
        place.column = timetable_window_column(state, window);
        if (window == 0)
            windows.timetable_window_open(place, WithDetail::yes);
        else
            windows.timetable_window_add(place);
    }
}

void planning_scrollbar_update(InteractiveState& state) {
    constexpr int shortest_range = 13;
    const PlanningList& lines = state.lines;
    state.console.windows().scroll_bar_set(
        ScrollRange{.maximum = std::max(lines.last_used(), shortest_range),
                    .position = lines.current(),
                    .first_row = first_line_row,
                    .row_count = lines.visible_lines()});
}

void timetable_windows_update(InteractiveState& state) {
    if (!state.window_mode)
        state.windows.timetable_window_select(0);
    state.windows.timetable_window_element_set(state.cursor_place());
    state.windows.timetable_windows_follow();
}

}  // namespace

int visible_lines_compute(const InteractiveState& state) {
    // Down to the detail window, as many lines as the user chose for it.
    const WindowRequest detail =
        DetailWindow::place(state.windows.options().detail_lines, state.console.columns());
    return state.console.windows().rows_above(detail) - first_line_row + 1;
}

int free_line_width(const InteractiveState& state) {
    // The lines end a blank column short of the leftmost timetable window's frame.
    constexpr int blank_column = 1;
    const int leftmost = state.windows.options().window_count - 1;
    const WindowRequest largest{.row = side_windows_row(state),
                                .column = timetable_window_column(state, leftmost),
                                .height = state.windows.height() - window_frame,
                                .width = state.windows.width(leftmost) - window_frame};
    return state.console.windows().columns_left_of(largest) - blank_column;
}

void interactive_frame_show(InteractiveState& state) {
    state.windows.timetable_window_close();
    state.workbench.menu_bar_set(MenuBar::interactive);
    state.workbench.menu2_header_show(interactive_msg::title);
    interactive_key_bars_show(state.console);
    timetable_windows_open(state);
}

void interactive_screen_redraw(InteractiveState& state) {
    const WindowScope scope(state.console.windows(), whole_screen);
    period_header_draw(state);
    for (int line = state.lines.first_visible(); line <= state.lines.last_visible(); ++line)
        planning_line_draw(state, line);
    planning_scrollbar_update(state);
    recent_lessons_window_draw(state);
    timetable_windows_update(state);
}

}  // namespace kadro::timetable_screens
