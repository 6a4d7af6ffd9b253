/*
 * Runs the lesson table: each turn of the loop draws the matrix, shows the details for the
 * cursor's place, reads a field at that place and turns the result into a cursor move or a
 * command. The matrix and the cursor are the shared state, and the cursor counts places in view,
 * not elements of the whole list. After a scroll or a new layout, cells_rebuild has to run before
 * the next drawing, since it refills the cells and pulls the cursor back into what is shown.
 */
#include "allocation/table/table_screen.h"

#include "allocation/loads/load_displays.h"
#include "allocation/table/table_view.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/message_line.h"
#include "records/header/header_block.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int title = 3602;
constexpr int table_help = 4602;
}  // namespace msg

// click_follow knows the information window by information_slot alone, so the load details, which
// have a slot constant of their own, must share that number for a click on them to count.
static_assert(load_details_slot == information_slot);

LessonTableLayout stored_layout(const records::RecordTable& data) {
    return lesson_matrix_layout_load(data[lesson_table_layout::position]);
}

/// The screen row above which the table ends: the upper frame of the information window, as high
/// as that can grow in this layout.
int table_foot(Workspace& workspace, const LessonTableLayout& layout) {
    const bool annual = records::school_settings_read(workspace.data()).annual_periods;
    // Taking the largest of the three keeps the table's height the same whether the corner's form
    // or the load of a row or column head is showing. If the loads need 6 and 5 lines, the form's
    // 4 do not matter and the window is reckoned with 6.
    const int lines =
        std::max({TableScreen::layout_form_lines, load_details_most_lines(layout.row_kind, annual),
                  load_details_most_lines(layout.column_kind, annual)});
    return workspace.console().windows().rows_above(information_place(lines)) + 1;
}

}  // namespace

// The matrix is built from console_ and data_, so both must stay declared before it in the class.
// Its cells are built only when lesson_matrix_run applies the layout.
TableScreen::TableScreen(Workspace& workspace, records::EntryScreen& lists)
    : workspace_(workspace), console_(workspace.console()), data_(workspace.data()), lists_(lists),
      matrix_(data_, stored_layout(data_), table_foot(workspace, stored_layout(data_)),
              console_.columns()),
      cell_lessons_(workspace) {}

void TableScreen::lesson_matrix_run() {
    const auto help = console_.help_lend(msg::table_help);
    layout_apply(matrix_.layout());
    lesson_matrix_keys_set(console_, matrix_, cursor_);
    for (;;) {
        lesson_matrix_draw(console_, data_, matrix_, cursor_);
        information_show();
        Key key = place_input();
        // A click comes back as F3, which goes on to the command below, or as no key, which only
        // leads to a fresh drawing with the cursor where the click put it.
        if (key == Key::click)
            key = click_follow();
        if (key == Key::escape)
            break;
        cursor_key(key);
        // Before the command, so that what it leaves on the message line stays there.
        lesson_matrix_keys_set(console_, matrix_, cursor_);
        if (is_function_key(key))
            lesson_matrix_command(key);
    }
    cell_lessons_.emptied_lessons_delete();
    console_.windows().text_windows_close_all();
}

// Stores the layout in its record, then builds a new matrix for it, because the kinds and measures
// decide which elements the axes hold and how many fit. The layout may be a reference into matrix_
// itself, as in lesson_matrix_run; the new matrix is complete before it is assigned, so the old
// one is still there to be read.
void TableScreen::layout_apply(const LessonTableLayout& layout) {
    constexpr int position = lesson_table_layout::position;
    data_.record_store(lesson_matrix_layout_save(layout, data_[position]), position);
    matrix_ = LessonMatrix(data_, layout, table_foot(workspace_, layout), console_.columns());
    screen_set_up();
    cells_rebuild();
}

void TableScreen::screen_set_up() {
    workspace_.screen_heading_show(msg::title);
}

void TableScreen::cells_rebuild() {
    matrix_.lesson_matrix_cells_build();
    // The axes may now show fewer places than before. A cursor at row 9 of a table with 6 rows
    // goes to row 6, and with no rows at all to row 0, the column heads.
    cursor_ = {std::min(cursor_.row, matrix_.rows().count()),
               std::min(cursor_.column, matrix_.columns().count())};
}

void TableScreen::information_show() {
    if (cursor_.is_cell())
        cell_lessons_.cell_lessons_show(matrix_, cursor_);
    else if (cursor_.is_corner())
        layout_form(false);
    else
        load_details_show(workspace_, matrix_.element_at(cursor_), information_place(1));
}

/// What is typed on the corner chooses the kinds; anywhere else it names an element to go to.
Key TableScreen::place_input() {
    const LessonTableLayout& layout = matrix_.layout();
    const MatrixCell& cell = matrix_.cell(cursor_);
    // The field starts with what the place already shows, so that an unchanged field can be told
    // from typed text. An empty cell gives two blanks, the width of the periods.
    const std::string before = cursor_.is_corner()  ? corner_label(console_, layout)
                               : !cursor_.is_cell() ? matrix_.element_at(cursor_)->key
                               : cell.empty()       ? "  "
                                                    : cell_periods_text(cell);
    std::string text = before;
    const CellPosition at = layout.screen_position(cursor_);
    console_.windows().select(whole_screen);
    const FieldResult result = console_.field_input(
        text, at.row, at.column, {.colour = Colour::selected, .arrows_leave = true});
    // What was typed is an instruction and not new content, so the old text goes back on the
    // screen.
    console_.field_show(before, at.row, at.column, length_of(before), Colour::selected);
    records::message_line_clear(console_);

    if (!result.changed() || result.key == Key::escape)
        return result.key;
    if (!cursor_.is_corner())
        return element_go_to(text);
    corner_text_apply(text);
    return Key::none;
}

// The first and the last letter count: "x\y" gives x for the rows and y for the columns. A single
// letter is both first and last, so kinds_set receives it twice and picks another kind for the
// columns. Without letters the layout stays.
void TableScreen::corner_text_apply(std::string_view text) {
    std::string letters;
    for (const char shown : text)
        if (shown != ' ' && shown != '\\')
            letters +=
                letter_internalize(console_.texts(), shown, records::LetterClass::element_kind);
    LessonTableLayout layout = matrix_.layout();
    if (!letters.empty() && layout.kinds_set(letters.front(), letters.back()))
        layout_apply(layout);
}

/// With a row and a column, the cell opens.
Key TableScreen::element_go_to(std::string_view key) {
    const auto found_in = [&](TableAxis& axis, int& place) {
        const int found = axis.bring_into_view(trimmed(key));
        place = found > 0 ? found : place;
        return found > 0;
    };
    const auto as_row = [&] { return found_in(matrix_.rows(), cursor_.row); };
    const auto as_column = [&] { return found_in(matrix_.columns(), cursor_.column); };
    // The axis of the head under the cursor is searched first, and the second only if the first
    // lacks the key, so one axis moves at most. From {0, 3}, a key found only as row 5 leads to
    // {5, 3}, a cell, and the F3 returned below opens it.
    if (cursor_.row == 0 ? as_column() || as_row() : as_row() || as_column())
        cells_rebuild();
    return cursor_.is_cell() ? Key::f3 : Key::none;
}

void TableScreen::cursor_key(Key key) {
    TableAxis& rows = matrix_.rows();
    TableAxis& columns = matrix_.columns();
    switch (key) {
    case Key::right: return axis_step(columns, cursor_.column, 1);
    case Key::left: return axis_step(columns, cursor_.column, -1);
    case Key::down: return axis_step(rows, cursor_.row, 1);
    case Key::up: return axis_step(rows, cursor_.row, -1);
    case Key::control_right: return axis_page(columns, cursor_.column, 1);
    case Key::control_left: return axis_page(columns, cursor_.column, -1);
    case Key::page_down: return axis_page(rows, cursor_.row, 1);
    case Key::page_up: return axis_page(rows, cursor_.row, -1);
    case Key::end: cursor_.column = columns.count(); return;
    // Without columns this gives 0, the row heads.
    case Key::home: cursor_.column = std::min(1, columns.count()); return;
    case Key::control_home: cursor_ = {}; return;
    default: return;
    }
}

// Moves within the places in view, with 0 as the head, and scrolls only past the head or past the
// room. With 10 places all filled, a step down from 10 scrolls by one and the cursor stays at 10
// on the next element. With 4 filled, a step from 4 does nothing, as 5 is still within the room.
void TableScreen::axis_step(TableAxis& axis, int& place, int direction) {
    const int wanted = place + direction;
    if (wanted >= 0 && wanted <= axis.count())
        place = wanted;
    else if ((wanted < 0 || wanted > axis.room()) && axis.scroll(direction))
        cells_rebuild();
}

void TableScreen::axis_page(TableAxis& axis, int& place, int direction) {
    // One place less than the room, so that an element of the old page stays in view: 10 places
    // scroll by 9. A room of one place still scrolls by 1.
    if (!axis.scroll(direction * std::max(axis.room() - 1, 1)))
        return;
    place = direction > 0 ? axis.count() : 1;
    cells_rebuild();
}

Key TableScreen::click_follow() {
    const MouseRequest& click = console_.click();
    if (click.window == information_slot)
        return Key::f3;
    const TablePlace place = matrix_.layout().place_at(click.screen);
    // The frame is drawn for the whole room, so a click can fall on a place without an element;
    // the cursor then stays.
    if (click.window == whole_screen && place.row <= matrix_.rows().count() &&
        place.column <= matrix_.columns().count())
        cursor_ = place;
    return Key::none;
}

}  // namespace kadro::allocation
