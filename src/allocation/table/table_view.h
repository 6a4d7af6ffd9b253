// Drawing the lesson table, and its key bars.
#pragma once

#include "allocation/table/lesson_matrix.h"

namespace kadro {
class Console;
}

namespace kadro::allocation {

/// The heads of the cursor's row and column are marked, and so is every cell of its lesson. Where
/// the cells show classes, the heads that the cursor's teacher or subject is qualified with are
/// green.
void lesson_matrix_draw(Console& console, const records::RecordTable& data,
                        const LessonMatrix& matrix, TablePlace cursor);

/// "5 ": the periods of all the cell's lessons, left-aligned in two columns and at most 99.
std::string cell_periods_text(const MatrixCell& cell);

/// "T\D": the user's letters for the kinds of the rows and of the columns.
std::string corner_label(Console& console, const LessonTableLayout& layout);

/// The key bar and the menu bar for the cursor's place.
void lesson_matrix_keys_set(Console& console, const LessonMatrix& matrix, TablePlace cursor);

}  // namespace kadro::allocation
