/*
 * Draws the lesson matrix in layers and sets the keys that fit the cursor's place. The frame comes
 * first, because its blank lines wipe what stood there before; the heads and the filled cells are
 * then written over it. Positions come from the layout, so the frame, the heads and the cells
 * agree only as long as they use the same widths and heights. The same cursor decides the colours
 * in the drawing and the choice of key bar, which keeps no state of its own here.
 */
#include "allocation/table/table_view.h"

#include "allocation/commands.h"
#include "allocation/entry/list_keys.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/program/screen_functions.h"
#include "allocation/qualifications/qualification.h"
#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/letter_table.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int cell_bar = 3521;
constexpr int head_bar = 3522;
constexpr int cell_shift_bar = 3523;
constexpr int head_shift_bar = 3524;
constexpr int head_control_bar = 3525;
constexpr int search_in_row_label = 3583;
}  // namespace msg

// Both F4 and F10 stand here, but lesson_matrix_keys_set takes one of them away, depending on
// whether the cells show teachers.
constexpr KeyFunction cell_functions[] = {
    function_list_function,      field_help_function,   {Key::f3, 3577, 4577},
    {Key::f4, 3553, 4422},       {Key::f5, 3564, 4437}, {Key::f6, 3578, 4578},
    {Key::f7, 3566, 4566},       {Key::f9, 3567, 4431}, {Key::f10, 3576, 4576},
    {Key::shift_f2, 3552, 4412},
};

constexpr KeyFunction head_functions[] = {
    function_list_function,      field_help_function,           {Key::f3, 3575, 4575},
    {Key::f4, 3571, 4571},       {Key::f5, 3555, 4415},         {Key::f6, 3556, 4416},
    {Key::f7, 3566, 4566},       {Key::f9, 3572, 4432},         {Key::f10, 3576, 4576},
    {Key::shift_f6, 3565, 4565}, {Key::control_f5, 3557, 4425}, {Key::control_f6, 3558, 4419},
};

// Has the key of an entry in head_functions and takes its place when the cursor is on the corner.
constexpr KeyFunction show_all_function{Key::shift_f6, 3568, 4565};
constexpr Colour qualified_colour = Colour::highlight.coded('2');
/// A cell has room for two digits of periods.
constexpr int periods_width = 2;
constexpr int most_periods_shown = 99;

/// A line of the frame: what stands beside the row heads, under each cell, and between two cells.
std::string frame_line(const LessonMatrix& matrix, char edge, char fill, char crossing) {
    // Runs over the room and not the count, so the frame keeps its full width when fewer elements
    // are in view. With a cell width of 5 and column rules, each column takes 6 characters;
    // without rules the cells adjoin.
    const LessonTableLayout& layout = matrix.layout();
    std::string line = std::string(1 + key_width, fill) + edge;
    for (int column = 1; column <= matrix.columns().room(); ++column)
        line += std::string(layout.cell_width, fill) +
                (layout.column_rules ? std::string{crossing} : "");
    return line;
}

void frame_draw(Console& console, const LessonMatrix& matrix) {
    const LessonTableLayout& layout = matrix.layout();
    const std::string plain = frame_line(matrix, U'║'_cp, ' ', U'│'_cp);
    const std::string rule = frame_line(matrix, U'║'_cp, U'─'_cp, U'┼'_cp);
    console.window_text_show(plain, layout.head_row, 1);
    console.window_text_show(frame_line(matrix, U'╬'_cp, U'═'_cp, U'═'_cp), layout.head_row + 1, 1);
    for (int row = 1; row <= matrix.rows().room(); ++row) {
        const int top = layout.screen_position({row, 0}).row;
        for (int line = 0; line < layout.row_height + layout.row_rules; ++line)
            console.window_text_show(line < layout.row_height ? plain : rule, top + line, 1);
    }
}

bool is_qualified_pair(const RecordTable& data, const LineKeys& keys) {
    const int teacher = data.element_find(ElementKind::teacher, keys.teacher);
    // A key that names no teacher, or a missing subject, makes no pair, so such a head keeps its
    // normal colour.
    return teacher != records::no_record && !keys.subject.empty() &&
           has_qualification(data, teacher, keys.subject, 0);
}

void heads_draw(Console& console, const RecordTable& data, const LessonMatrix& matrix,
                TablePlace cursor) {
    const LessonTableLayout& layout = matrix.layout();
    // Only when the cells show classes are the rows and columns teachers and subjects, so that a
    // crossing gives a pair to ask about. On a head the cursor names one of the two at most.
    const bool shows_qualified =
        layout.cell_kind() == ElementKind::school_class && cursor.is_cell();
    // The crossing is where the head's row or column meets the cursor's column or row. With the
    // cursor at {3, 2}, row head 3 crosses at {3, 2} itself and is selected, while row head 5
    // crosses at {5, 2}, whose keys tell whether that pair is qualified.
    const auto head_draw = [&](TablePlace head, TablePlace crossing, int width) {
        const Colour colour = crossing == cursor ? Colour::selected
                              : shows_qualified && is_qualified_pair(data, matrix.keys_at(crossing))
                                  ? qualified_colour
                                  : Colour::normal;
        const CellPosition at = layout.screen_position(head);
        console.field_show(matrix.element_at(head)->key, at.row, at.column, width, colour);
    };
    console.window_text_show(corner_label(console, layout), layout.head_row, layout.head_column);
    for (int row = 1; row <= matrix.rows().count(); ++row)
        head_draw({row, 0}, {row, cursor.column}, key_width);
    for (int column = 1; column <= matrix.columns().count(); ++column)
        head_draw({0, column}, {cursor.row, column}, layout.cell_width);
}

/// "5 /2": the periods of all the cell's lessons, and those of the one that it shows.
void lesson_matrix_cell_draw(Console& console, const RecordTable& data, const LessonMatrix& matrix,
                             TablePlace place, Colour colour) {
    const LessonTableLayout& layout = matrix.layout();
    const MatrixCell& cell = matrix.cell(place);
    const std::string_view own = data[data.entity_head(cell.line)].text(lesson_head::periods);
    std::string text = cell_periods_text(cell);
    // The slash and at least one more character must fit behind the two digits. A width of 5 shows
    // "5 /2", a width of 3 only "5 ". Blank own periods show as "**".
    if (layout.cell_width > periods_width + 1)  // room for the slash and the own periods
        text += '/' + std::string(is_blank(own) ? "**" : trimmed(own));

    const CellPosition at = layout.screen_position(place);
    console.field_show(text, at.row, at.column, layout.cell_width, colour, TextFlow::cells);
    if (layout.row_height > 1)
        console.field_show(line_key(data, cell.line, layout.cell_kind()), at.row + 1, at.column,
                           layout.cell_width, colour);
}

}  // namespace

std::string cell_periods_text(const MatrixCell& cell) {
    // 120 periods show as 99, since a third digit would break the two columns that the cell and
    // the input field count on.
    return number_left_format(std::min(cell.periods, most_periods_shown), periods_width);
}

std::string corner_label(Console& console, const LessonTableLayout& layout) {
    const auto shown = [&](ElementKind kind) {
        return letter_localize(console.texts(), letter_of(kind),
                               records::LetterClass::element_kind);
    };
    // The braces build a string of three characters. TableScreen::corner_text_apply takes the same
    // form apart again.
    return {shown(layout.row_kind), '\\', shown(layout.column_kind)};
}

void lesson_matrix_draw(Console& console, const RecordTable& data, const LessonMatrix& matrix,
                        TablePlace cursor) {
    const WindowScope scope(console.windows(), whole_screen);
    frame_draw(console, matrix);
    heads_draw(console, data, matrix, cursor);
    // On a head there is no lesson to follow, and an empty cell here leaves every cell in its
    // normal colour.
    const MatrixCell& current = matrix.cell(cursor);
    for (int row = 1; row <= matrix.rows().count(); ++row) {
        for (int column = 1; column <= matrix.columns().count(); ++column) {
            const MatrixCell& cell = matrix.cell({row, column});
            if (cell.empty())
                continue;
            const bool same_lesson =
                !current.empty() && data.entity_head(cell.line) == data.entity_head(current.line);
            lesson_matrix_cell_draw(console, data, matrix, {row, column},
                                    same_lesson ? Colour::highlight : Colour::normal);
        }
    }
}

void lesson_matrix_keys_set(Console& console, const LessonMatrix& matrix, TablePlace cursor) {
    FunctionKeyBar& bar = console.key_bar();
    const bool teachers_in_cells = matrix.layout().cell_kind() == ElementKind::teacher;
    if (cursor.is_cell()) {
        // The full bar has to be shown before keys are removed from it, since showing it again
        // brings all its functions back. That is also why each change of place starts from the
        // full bar.
        bar.function_key_bar_show({msg::cell_bar, msg::cell_shift_bar}, cell_functions);
        bar.function_remove(teachers_in_cells ? Key::f10 : Key::f4);
        menu_bar_follow_keys(console, table_cells_menu_bar);
        return;
    }

    bar.function_key_bar_show({msg::head_bar, msg::head_shift_bar, msg::head_control_bar},
                              head_functions);
    const std::optional<Element> element = matrix.element_at(cursor);
    // The corner has no element and loses Ctrl+F5 as well, like every head that is not a class.
    if (!element || element->kind != ElementKind::school_class)
        bar.function_remove(Key::control_f5);
    if (cursor.row > 0)
        bar.function_key_label_set(Key::f4, msg::search_in_row_label);
    // The corner stands for no single element, so the functions that need a head go, and Shift+F6
    // gets its other meaning.
    if (cursor.is_corner()) {
        bar.function_set(show_all_function);
        bar.function_remove(Key::f9);
        bar.function_remove(Key::f10);
    }
    menu_bar_follow_keys(console, table_heads_menu_bar);
}

}  // namespace kadro::allocation
