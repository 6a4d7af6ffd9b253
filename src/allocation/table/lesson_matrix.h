// The lesson table without its screen: which lessons join the element of a row and that of a
// column.
#pragma once

#include "allocation/lessons/bulk_changes.h"
#include "allocation/table/table_axis.h"
#include "allocation/table/table_layout.h"

namespace kadro::allocation {

/// A class, a teacher and a subject. An empty key stands for any.
struct LineKeys {
    std::string school_class;
    std::string teacher;
    std::string subject;

    std::string& of(ElementKind kind);
};

/// The classes that a lesson line counts for: its own, or in a coupling those its teacher teaches.
records::KeyList line_classes(const records::RecordTable& data, int line);

/// For a class, the first of these.
std::string line_key(const records::RecordTable& data, int line, ElementKind kind);
/// The same, as the rows and columns take it: a line without a teacher yet has the teacher "?".
std::string line_axis_key(const records::RecordTable& data, int line, ElementKind kind);

bool line_holds(const records::RecordTable& data, int line, const LineKeys& keys);

/// Of each lesson that holds the keys, the first line that does.
std::vector<int> lesson_search(const records::RecordTable& data, const LineKeys& keys);

struct MatrixCell {
    /// The line that the cell shows: the first that fell into it, unless the user stepped on.
    int line = records::no_record;
    int periods = 0;  ///< Of all its lessons.

    bool empty() const { return line == records::no_record; }
};

class LessonMatrix {
public:
    /// The rows end above the screen row `foot_row`.
    LessonMatrix(const records::RecordTable& data, const LessonTableLayout& layout, int foot_row,
                 int screen_columns);

    const LessonTableLayout& layout() const { return layout_; }
    TableAxis& rows() { return rows_; }
    TableAxis& columns() { return columns_; }
    const TableAxis& rows() const { return rows_; }
    const TableAxis& columns() const { return columns_; }

    /// An empty one for a head.
    const MatrixCell& cell(TablePlace place) const;
    void cell_line_set(TablePlace place, int line);
    /// The keys of the row and the column of a place.
    LineKeys keys_at(TablePlace place) const;
    /// The element of a head.
    std::optional<Element> element_at(TablePlace place) const;

    /// After the records, the hidden elements or the scrolling have changed.
    void lesson_matrix_cells_build();
    /// Leaves on the other axis, or for an element of the cells' kind on both, only the elements
    /// that share a lesson with this one.
    void lesson_matrix_select(const Element& element);
    void show_all();

private:
    std::size_t index_of(TablePlace place) const;
    void lesson_matrix_line_count(int line, bool adds_periods);

    const records::RecordTable* data_;
    LessonTableLayout layout_;
    TableAxis rows_;
    TableAxis columns_;
    std::vector<MatrixCell> cells_;
};

}  // namespace kadro::allocation
