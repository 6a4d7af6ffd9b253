// The window with the grid of days and periods, and the editing of its cells.
#pragma once

#include "framework/input/key.h"

namespace kadro::records {

class Workspace;

inline constexpr int week_grid_window = 1;

/// Opens the window at the size of the workspace's grid. A day without any period becomes one
/// long morning. The current window stays the same.
void week_grid_draw(Workspace& workspace);

/// Edits the cells until a key leaves the grid, and gives that key. Does not store them.
Key week_grid_edit_loop(Workspace& workspace);

}  // namespace kadro::records
