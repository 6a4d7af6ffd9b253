/*
 * Offers each click to one taker after another: the recent lessons, the unplaced list, the lesson
 * strip of the cursor's cell, and last the cursor itself. The two cursor moves below also serve
 * the mouse drag and the keys of the timetable window, and they keep `window_mode` in step with
 * where the cursor went.
 */
#include "timetable_screens/interactive/input/clicks.h"

#include "timetable_screens/interactive/commands/shift_commands.h"
#include "timetable_screens/interactive/commands/unplaced_lessons.h"
#include "timetable_screens/interactive/input/typed_text.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/recent_window.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/lesson_strip.h"

#include <tuple>

namespace kadro::timetable_screens {
namespace {

auto cursor_of(const InteractiveState& state) {
    return std::tuple(state.lines.current(), state.cursor.area(), state.cursor_place());
}

/// False when the click was on nothing that the cursor can go to.
bool cursor_to_click(InteractiveState& state, const MouseRequest& click) {
    if (click.window == whole_screen)
        return cursor_to_screen_cell(state, click.screen) && click.row >= first_line_row;
    // A click beside the cells still switches to window mode and syncs the cursor, but gives
    // false, so it cannot select a lesson.
    if (!state.windows.timetable_window_click(click))
        return false;
    state.window_mode = true;
    cursor_to_window_cursor(state);
    return state.windows.cell_at(click).has_value();
}

}  // namespace

void interactive_click_handle(InteractiveState& state, const MouseRequest& click) {
    if (click.window == recent_window_slot)
        return lesson_block_show(state, recent_lesson_pick(state, click.row));
    if (is_on_unplaced_list(state, click))
        return lesson_block_show(state, unplaced_lesson_pick(state, click));
    if (cell_lessons_strip_key(state.workbench, state.cursor_place(), Key::click, {}))
        return;
    // Taken before the move, so that only a click that leaves line, area and place unchanged
    // selects the lesson.
    const auto before = cursor_of(state);
    if (cursor_to_click(state, click) && cursor_of(state) == before && state.cursor.on_period())
        current_lesson_from_cell(state);
}

bool cursor_to_screen_cell(InteractiveState& state, CellPosition cell) {
    const int line = state.lines.first_visible() + cell.row - first_line_row;
    if (line > state.lines.last_visible())
        return false;
    // A cell above the planning lines keeps the current line; only the column changes, and the
    // result is still true.
    if (cell.row >= first_line_row)
        state.lines.cursor_move(line);
    state.window_mode = false;
    state.cursor.screen_column_set(cell.column);
    return true;
}

void cursor_to_window_cursor(InteractiveState& state) {
    const CellPlace place = state.windows.cursor();
    line_element_take(state, place.element);
    // Asked before the period is set, as the answer must be about the view the user had.
    const bool was_visible = state.cursor.is_visible(place.period);
    state.cursor.period_set(place.period);
    if (!was_visible)
        state.cursor.centre();
}

}  // namespace kadro::timetable_screens
