// How the lesson table is laid out: what its rows, columns and cells show, and where they stand.
#pragma once

#include "data_format/data_record.h"
#include "data_format/entity.h"
#include "platform/events.h"

namespace kadro::allocation {

/// A place in the table. Row 0 holds the column heads, column 0 the row heads.
struct TablePlace {
    int row = 0;
    int column = 0;

    bool is_cell() const { return row > 0 && column > 0; }
    bool is_corner() const { return row == 0 && column == 0; }
    bool operator==(const TablePlace&) const = default;
};

struct LessonTableLayout {
    static constexpr int head_row = 2;
    static constexpr int head_column = 2;

    ElementKind row_kind = ElementKind::school_class;
    ElementKind column_kind = ElementKind::subject;
    int row_height = 2;  ///< The second line shows the key of the cell's element.
    int cell_width = 5;
    bool row_rules = true;
    bool column_rules = true;

    /// Of class, teacher and subject, the one that is left.
    ElementKind cell_kind() const;
    /// False, and nothing changed, unless both letters are those of class, teacher or subject.
    /// Equal letters get the columns another kind.
    bool kinds_set(char row_letter, char column_letter);

    /// As many as end, with their rules, above the screen row `foot_row`.
    int row_count(int foot_row) const;
    int column_count(int screen_columns) const;
    CellPosition screen_position(TablePlace place) const;
    TablePlace place_at(CellPosition position) const;
};

/// From record D9; the standard layout for what it lacks.
LessonTableLayout lesson_matrix_layout_load(const DataRecord& record);
DataRecord lesson_matrix_layout_save(const LessonTableLayout& layout, DataRecord record);

}  // namespace kadro::allocation
