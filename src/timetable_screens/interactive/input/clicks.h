// Mouse clicks on the planning lines and on the windows of the interactive timetable.
#pragma once

#include "framework/input/mouse.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// A click on the cell that is under the cursor already makes its lesson the current one.
void interactive_click_handle(InteractiveState& state, const MouseRequest& click);

/// Moves the cursor to a cell of the screen, and out of the timetable window. False for a cell
/// below the planning lines.
bool cursor_to_screen_cell(InteractiveState& state, CellPosition cell);

/// Moves the cursor to the element and the period at which that of the timetable windows stands.
void cursor_to_window_cursor(InteractiveState& state);

}  // namespace kadro::timetable_screens
