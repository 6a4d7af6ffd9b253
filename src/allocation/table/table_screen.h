// "Tabela das Aulas": the screen on which lessons are opened and given their teachers.
#pragma once

#include "allocation/table/cell_lessons.h"
#include "framework/input/field.h"

namespace kadro::records {
class EntryScreen;
}

namespace kadro::allocation {

/// Every change goes into the records at once; the cells are only a view of them.
class TableScreen {
public:
    /// The fields of the layout form, which shows on the corner.
    static constexpr int layout_form_lines = 4;

    /// F9 opens the lists of master data.
    TableScreen(Workspace& workspace, records::EntryScreen& lists);

    /// Until Escape or a menu command.
    void lesson_matrix_run();

private:
    // table_screen.cpp: the loop and the cursor
    void layout_apply(const LessonTableLayout& layout);
    void screen_set_up();
    void cells_rebuild();
    void information_show();
    Key place_input();
    void corner_text_apply(std::string_view text);
    Key element_go_to(std::string_view key);
    void cursor_key(Key key);
    void axis_step(TableAxis& axis, int& place, int direction);
    void axis_page(TableAxis& axis, int& place, int direction);
    Key click_follow();

    // table_commands.cpp: the function keys
    void lesson_matrix_command(Key key);
    void cells_rebuild_keeping_lesson();
    void cell_command(Key key, int line);
    void head_command(Key key, const Element& element);
    void layout_form(bool edits);
    void next_lesson_show(int line);
    void cell_select();
    void cell_search();
    /// Puts the cursor on the cell of the line and makes the line the cell's lesson. False when the
    /// cell is not in the table.
    bool line_cell_go_to(LineKeys keys, int line);
    void couple(int line);
    void base_data_open(ElementKind kind, int head);

    Workspace& workspace_;
    Console& console_;
    records::RecordTable& data_;
    records::EntryScreen& lists_;
    LessonMatrix matrix_;
    CellLessons cell_lessons_;
    TablePlace cursor_{1, 1};
    /// The number of the lesson that waits for another to be coupled with; empty for none. It waits
    /// through the base data and a new layout, until the next couple or the table is opened again.
    std::string to_couple_;
};

}  // namespace kadro::allocation
