// A table of cells between grid lines, printed over as many pages and strips as it needs.
#pragma once

#include <string>
#include <vector>

namespace kadro {
class PrintDriver;
}

namespace kadro::allocation {

struct GridCell {
    /// Cut to the column's width and the row's height.
    std::vector<std::string> lines = {};
    /// Written into the grid line above the cell, which shows through its leading blanks.
    std::string above = {};
};

struct GridRow {
    int height = 1;
    /// One for each column.
    std::vector<GridCell> cells = {};
};

struct GridColumn {
    int width = 1;
    bool divided = false;  ///< A double line stands before it.
};

struct GridTable {
    /// The first holds the rows' labels.
    std::vector<GridColumn> columns;
    GridRow header;
    std::vector<GridRow> rows;
};

struct GridStyle {
    /// Without them the lines are made of '-', '+' and `plain_vertical`.
    bool box_characters = true;
    char plain_vertical = 'I';
    /// On every page that the table runs on to.
    bool repeats_header = false;
    int rows_per_page = 0;  ///< 0 for as many as fit.
    int line_width = 0;
};

/// Columns that the line has no room for follow as a further table, with the same labels.
void grid_table_print(PrintDriver& printer, const GridTable& table, const GridStyle& style);

}  // namespace kadro::allocation
