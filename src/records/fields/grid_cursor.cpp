/*
 * Turns a key or a mouse click into a new grid cell and clamps the result to the limits, so a step
 * over an edge stays put instead of wrapping.
 */
#include "records/fields/grid_cursor.h"

#include <algorithm>

#include "framework/screen/text_windows.h"

namespace kadro::records {

Key GridCursor::grid_cursor_move(Key key, const MouseRequest& click) {
    switch (key) {
    case Key::right: ++column; break;
    case Key::left: --column; break;
    case Key::down: ++row; break;
    case Key::up: --row; break;
    case Key::end: column = last_column; break;
    case Key::home: column = first_column; break;
    case Key::click:
        if (click.window != window)
            return click.window == whole_screen ? Key::escape : Key::click;
        grid_cursor_at_mouse(click);
        break;
    default: return key;
    }
    clamp();
    return Key::enter;
}

void GridCursor::grid_cursor_at_mouse(const MouseRequest& click) {
    const int offset = click.column - column_origin;
    row = click.row - row_origin;
    // With width 3 and origin 10, click columns 10 to 12 give grid column 1 and 13 gives 2; with
    // width 1 the offset already is the column.
    column = column_width == 1 ? offset : offset / column_width + 1;
    clamp();
}

void GridCursor::clamp() {
    column = std::max(first_column, std::min(column, last_column));
    row = std::max(first_row, std::min(row, last_row));
}

}  // namespace kadro::records
