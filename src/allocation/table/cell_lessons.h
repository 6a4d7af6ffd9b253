// The lessons of one cell of the lesson table: their window, and the changes made in it.
#pragma once

#include "allocation/lessons/lesson_functions.h"
#include "allocation/table/lesson_matrix.h"
#include "framework/input/key.h"
#include "framework/screen/text_windows.h"

namespace kadro::allocation {

/// The window at the foot of the table that tells about the cursor's place: a cell's lessons, a
/// head's loads, the layout on the corner. The table ends above it, so that it hides no cell.
inline constexpr int information_slot = 8;
/// Its lower frame stands on the fifth row from the bottom.
inline constexpr int rows_under_information = 4;
/// The same place as a `WindowRequest::row`.
inline constexpr int information_row = -(rows_under_information + 1);
/// Inside the frame, on a cell. It stands at the right edge.
inline constexpr int cell_lessons_width = 16;

/// The place of the information window with this many lines inside: the table and the windows
/// beside it ask the screen what that leaves free.
inline WindowRequest information_place(int lines, int width = cell_lessons_width) {
    return {.slot = information_slot,
            .row = information_row,
            .column = -1,
            .height = lines,
            .width = width};
}

/// The lines that a window standing on that lower frame holds below the table's last row.
int lines_below_table(const LessonMatrix& matrix, const TextWindows& windows);

class CellLessons {
public:
    explicit CellLessons(Workspace& workspace) : workspace_(workspace) {}

    void cell_lessons_show(const LessonMatrix& matrix, TablePlace place);
    /// Periods and key of each lesson. Where the cells show teachers, F5 and an empty cell open a
    /// new lesson.
    void cell_lessons_edit(const LessonMatrix& matrix, TablePlace place);

    /// At most 20. A lesson with none stays until `emptied_lessons_delete`.
    void lesson_periods_set(int line, int periods);
    void emptied_lessons_delete();

private:
    std::vector<int> lines_of(const LessonMatrix& matrix, TablePlace place) const;
    /// Longer lists are paged.
    void page_fit(const LessonMatrix& matrix);
    void window_draw(const std::vector<int>& lines, int current, ElementKind kind);
    Key field_edit(int line, int row, bool key_field, ElementKind kind);
    void lesson_key_replace(int line, ElementKind kind, std::string key);
    bool cell_lesson_new(LineKeys keys, std::vector<int>& lines);

    Workspace& workspace_;
    int page_lines_ = 1;
    /// The numbers of the lessons whose periods were taken away here.
    std::set<std::string> emptied_;
};

/// The open lines that fit the keys. A teacher's are those whose subject or subject group one of
/// his qualifications names exactly.
std::vector<int> open_lessons_collect(const records::RecordTable& data, const LineKeys& keys);

/// Lists them; the chosen one gets the teacher, if the keys name one. Gives it, or `no_record`.
int open_lessons_list(Workspace& workspace, const LineKeys& keys);

}  // namespace kadro::allocation
