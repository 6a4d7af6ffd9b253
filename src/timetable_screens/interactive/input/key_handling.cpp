/*
 * Carries out one key of the interactive timetable after any typed text has been applied. Line and
 * page steps change the current planning line or scroll the list, clicks go to the click handler,
 * and function keys become commands. What remains goes to the period cursor.
 */
#include "timetable_screens/interactive/input/key_handling.h"

#include "timetable_screens/interactive/commands/function_keys.h"
#include "timetable_screens/interactive/input/clicks.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

constexpr int downwards = 1;
constexpr int upwards = -1;
/// A page step scrolls half of the rows that the frame of the screen leaves.
constexpr int frame_rows = 7;

/// The timetable window can show only the lines that have a timetable.
void timetable_line_seek(InteractiveState& state, int direction) {
    PlanningList& lines = state.lines;
    for (int line = lines.current() + direction; line > 0 && line <= lines.last_used();
         line += direction)
        if (lines[line].has_timetable())
            return lines.cursor_move(line);
    // Reached only when the search has found no line; the cursor then stays where it was.
    state.message_show(interactive_msg::no_timetable_on_line);
}

void line_step(InteractiveState& state, int direction) {
    state.swap_marks_clear();
    if (state.window_mode)
        timetable_line_seek(state, direction);
    else
        state.lines.cursor_move(state.lines.current() + direction);
}

// The sign chooses the direction, and the list gets the amount without it: -3 scrolls up by 3.
void planning_scroll_step(PlanningList& lines, int step) {
    if (step > 0)
        lines.planning_list_scroll_down(step);
    else
        lines.planning_list_scroll_up(-step);
}

// The first press takes the cursor to the edge of the visible lines; only a press made at that
// edge scrolls.
void page_step(InteractiveState& state, int direction) {
    PlanningList& lines = state.lines;
    const int edge = direction == downwards ? lines.last_visible() : lines.first_visible();
    // A console of 25 rows gives (25 - 7) / 2 = 9 lines a step.
    const int half_screen = (state.console.rows() - frame_rows) / 2;
    if (lines.current() != edge)
        lines.cursor_move(edge);
    else
        planning_scroll_step(lines, direction * half_screen);
}

}  // namespace

void interactive_key_handle(InteractiveState& state, Key key) {
    switch (key) {
    case Key::down: return line_step(state, downwards);
    case Key::up: return line_step(state, upwards);
    case Key::page_down: return page_step(state, downwards);
    case Key::page_up: return page_step(state, upwards);
    case Key::scroll: return planning_scroll_step(state.lines, state.console.scroll().delta);
    case Key::click: return interactive_click_handle(state, MouseRequest(state.console.click()));
    default: break;
    }
    // `Key::none`, left by typed text that is to keep the cursor in place, also ends up at the
    // cursor.
    if (is_function_key(key))
        interactive_command_dispatch(state, key);
    else
        state.cursor.key_handle(key);
}

}  // namespace kadro::timetable_screens
