// Where the cells of the character screen lie in the pixels of the window.
#pragma once

#include "platform/window.h"

#include <algorithm>

namespace kadro {

/// The cells fill the area, so their widths and heights may differ by a pixel. Row 1 takes no room.
struct CellGeometry {
    int width = 1;
    int height = 1;
    int rows = 2;
    int columns = 1;

    /// As many rows as fit when a cell is twice as high as wide, within the request's bounds.
    static constexpr CellGeometry fitted(int width, int height, const GridRequest& request) {
        const int fitting = height * request.columns / (2 * std::max(width, 1)) + 1;
        return {std::max(width, 1), std::max(height, 1),
                std::clamp(fitting, request.fewest_rows, request.most_rows), request.columns};
    }

    constexpr int cell_width() const { return width / columns; }
    constexpr int cell_height() const { return height / (rows - 1); }
    constexpr int column_to_x(int column) const { return width * (column - 1) / columns; }
    constexpr int row_to_y(int row) const { return height * (row - 2) / (rows - 1); }

    constexpr Rect rect_of(const CellArea& area) const {
        const int x = column_to_x(area.column);
        const int y = row_to_y(area.row);
        return {x, y, column_to_x(area.column + area.width) - x,
                row_to_y(area.row + area.height) - y};
    }

    /// The nearest cell, for a point outside.
    constexpr CellPosition cell_at(Point point) const {
        return {.row = std::clamp(((point.y + 1) * (rows - 1) - 1) / height + 2, 2, rows),
                .column = std::clamp(((point.x + 1) * columns - 1) / width + 1, 1, columns)};
    }
};

}  // namespace kadro
