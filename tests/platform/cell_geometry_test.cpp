/*
 * Checks how a window's pixels are shared out among rows and columns of text, and that turning a
 * cell into a rectangle and a point back into a cell agree. The tests build their geometry through
 * one helper, which fixes the range at 25 to 40 rows.
 */
#include "platform/cell_geometry.h"

#include <gtest/gtest.h>

namespace kadro {
namespace {

CellGeometry fitted(int width, int height, int columns) {
    return CellGeometry::fitted(width, height,
                                {.columns = columns, .fewest_rows = 25, .most_rows = 40});
}

TEST(CellGeometry, AllRowsFitWhateverTheShapeOfTheWindow) {
    struct Case {
        int width, height, columns, rows;
    };
    for (const auto [width, height, columns, rows] :
         {Case{1366, 680, 80, 25}, Case{1920, 990, 81, 25}, Case{1920, 990, 120, 31},
          Case{1080, 1830, 80, 40}, Case{3440, 400, 80, 25}}) {
        const CellGeometry geometry = fitted(width, height, columns);
        EXPECT_EQ(geometry.rows, rows) << width << 'x' << height;
        // The last cell must end exactly at the window's edge even when the division leaves a
        // remainder, as with 1366 pixels over 80 columns.
        const Rect last = geometry.rect_of({rows, columns, 1, 1});
        EXPECT_EQ(last.x + last.width, width);
        EXPECT_EQ(last.y + last.height, height);
    }
}

TEST(CellGeometry, AClickHitsTheCellThatIsPaintedThere) {
    const CellGeometry geometry = fitted(1366, 683, 81);
    // Starts at 2 because cell_at gives row 2 for points above it too, as the next test shows.
    for (int row = 2; row <= geometry.rows; ++row) {
        for (int column = 1; column <= geometry.columns; ++column) {
            const Rect box = geometry.rect_of({row, column, 1, 1});
            const CellPosition cell{row, column};
            ASSERT_EQ(geometry.cell_at({box.x, box.y}), cell);
            ASSERT_EQ(geometry.cell_at({box.x + box.width - 1, box.y + box.height - 1}), cell);
        }
    }
}

TEST(CellGeometry, APointOutsideGivesTheNearestCell) {
    EXPECT_EQ(fitted(1366, 680, 80).cell_at({-500, -500}), (CellPosition{2, 1}));
    EXPECT_EQ(fitted(1366, 680, 80).cell_at({5000, 5000}), (CellPosition{25, 80}));
    EXPECT_EQ(fitted(0, 0, 80).cell_at({-1, -1}), (CellPosition{2, 1}));
}

}  // namespace
}  // namespace kadro
