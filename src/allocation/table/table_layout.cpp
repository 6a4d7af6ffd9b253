/*
 * Turns the stored layout record into the measures of the table and back, and converts between
 * places in the table and positions on the screen. Rows and columns each have a kind, and the
 * cells take the one left over. Counts and positions share the same step, the size of a cell plus
 * its rule, so a change to one must be made in all.
 */
#include "allocation/table/table_layout.h"

#include "data_format/header_records.h"

#include <algorithm>
#include <string>

namespace kadro::allocation {
namespace {

namespace columns = lesson_table_layout;

constexpr std::string_view table_kinds = "KFL";
constexpr int first_row = 4;
constexpr int first_column = 8;
constexpr int most_rows = 29;
constexpr int most_columns = 49;

}  // namespace

ElementKind LessonTableLayout::cell_kind() const {
    const std::string taken{letter_of(row_kind), letter_of(column_kind)};
    // The row and column kinds must differ and both be in `table_kinds`, which `kinds_set` sees
    // to: K and F leave L.
    return static_cast<ElementKind>(table_kinds[table_kinds.find_first_not_of(taken)]);
}

bool LessonTableLayout::kinds_set(char row_letter, char column_letter) {
    // Two equal letters are settled by changing the column: K and K become K and F, F and F become
    // F and K.
    if (column_letter == row_letter)
        column_letter = table_kinds[table_kinds.find_first_not_of(row_letter)];
    if (std::string{row_letter, column_letter}.find_first_not_of(table_kinds) != std::string::npos)
        return false;
    // Set only after both letters have passed, so a refusal leaves the layout as it was.
    row_kind = static_cast<ElementKind>(row_letter);
    column_kind = static_cast<ElementKind>(column_letter);
    return true;
}

int LessonTableLayout::row_count(int foot_row) const {
    // A rule counts as one row. With the foot on row 24 and one-line cells with rules, (24 - 4) /
    // 2 gives 10 rows.
    return std::min((foot_row - first_row) / (row_height + row_rules), most_rows);
}

int LessonTableLayout::column_count(int screen_columns) const {
    return std::min((screen_columns - first_column) / (cell_width + column_rules), most_columns);
}

CellPosition LessonTableLayout::screen_position(TablePlace place) const {
    return {.row =
                place.row == 0 ? head_row : first_row + (place.row - 1) * (row_height + row_rules),
            .column = place.column == 0
                          ? head_column
                          : first_column + (place.column - 1) * (cell_width + column_rules)};
}

// The rule behind a cell counts as part of it: with a step of 2, screen rows 8 and 9 both give row
// 3. The result is not held to the rows and columns that exist.
TablePlace LessonTableLayout::place_at(CellPosition position) const {
    return {.row = position.row < first_row
                       ? 0
                       : (position.row - first_row) / (row_height + row_rules) + 1,
            .column = position.column < first_column
                          ? 0
                          : (position.column - first_column) / (cell_width + column_rules) + 1};
}

LessonTableLayout lesson_matrix_layout_load(const DataRecord& record) {
    LessonTableLayout layout;
    // With unusable kinds nothing else of the record is taken, and the defaults stand.
    if (!layout.kinds_set(record.character(columns::row_kind),
                          record.character(columns::column_kind)))
        return layout;
    // A width of 1 becomes 2; 0 or more than a key's width keeps the default.
    if (const int width = record.number(columns::cell_width); width > 0 && width <= key_width)
        layout.cell_width = std::max(width, 2);
    layout.row_height = record.character(columns::name_line) == '1' ? 2 : 1;
    // Rules are drawn unless the record says '0', while the second line above needs a '1'.
    layout.row_rules = record.character(columns::row_rules) != '0';
    layout.column_rules = record.character(columns::column_rules) != '0';
    return layout;
}

DataRecord lesson_matrix_layout_save(const LessonTableLayout& layout, DataRecord record) {
    const auto yes_no = [](bool yes) { return yes ? '1' : '0'; };
    return record.set(columns::row_kind, letter_of(layout.row_kind))
        .set(columns::column_kind, letter_of(layout.column_kind))
        .set(columns::cell_kind, letter_of(layout.cell_kind()))
        .set_number(columns::row_height, layout.row_height)
        .set(columns::cell_width, std::to_string(layout.cell_width))
        .set(columns::name_line, yes_no(layout.row_height == 2))
        .set(columns::row_rules, yes_no(layout.row_rules))
        .set(columns::column_rules, yes_no(layout.column_rules));
}

}  // namespace kadro::allocation
