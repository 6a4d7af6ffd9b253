// The cursor of a planning grid, moved by the arrow keys and the mouse.
#pragma once

#include "framework/input/key.h"
#include "framework/input/mouse.h"

namespace kadro::records {

struct GridCursor {
    int column = 1;
    int row = 1;
    int first_column = 1;
    int last_column = 1;
    int first_row = 1;
    int last_row = 1;

    /// The text window that shows the grid.
    int window = 0;
    /// The window's row above grid row 1, and its column left of grid column 1; for columns wider
    /// than one character, the column at which grid column 1 begins.
    int row_origin = 0;
    int column_origin = 0;
    int column_width = 1;

    /// Answers `Key::enter` when it has used the key, and any other key as it came. A click on the
    /// bare screen becomes Escape.
    Key grid_cursor_move(Key key, const MouseRequest& click);
    void grid_cursor_at_mouse(const MouseRequest& click);

private:
    void clamp();
};

}  // namespace kadro::records
