// The function keys of the lesson table.

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/proposals/proposal_list.h"
#include "allocation/table/table_screen.h"
#include "allocation/table/table_view.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/entry/entry_screen.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/entry/record_form.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kadro::allocation {
namespace {

using records::no_record;

namespace msg {
constexpr int select_key = 3206;
constexpr int coupling_title = 3207;
constexpr int delete_question = 3210;
constexpr int layout_title = 3575;
}  // namespace msg

// `couple` closes this slot at the start of each press, so the lines of a remembered lesson go
// away whatever the second press leads to.
constexpr int coupling_slot = 4;

/// The list of proposed teachers opens on the other half of the screen, so that the cell stays in
/// sight.
constexpr int screen_middle = 41;
constexpr int right_half_column = 48;
constexpr int left_half_column = 10;

int proposals_column(int cell_column) {
    return cell_column < screen_middle ? right_half_column : left_half_column;
}

records::FieldMap layout_field_map() {
    using namespace lesson_table_layout;
    using records::field;
    using records::FieldKind;
    static constexpr records::FieldDescriptor fields[] = {
        field("epos", code, cell_width, 13271).as(FieldKind::number),
        field("enam", code, name_line, 13272).as(FieldKind::yes_no),
        field("estw", code, row_rules, 13273).as(FieldKind::yes_no),
        field("ests", code, column_rules, 13274).as(FieldKind::yes_no),
    };
    static constexpr records::LayoutEntry layout[] = {
        records::form_field("epos", 2, 3).value_first(),
        records::form_field("enam", 3, 3).value_first(),
        records::form_field("estw", 4, 3).value_first(),
        records::form_field("ests", 5, 3).value_first()};
    // `layout_form` opens its window with this many lines, so a field added above needs the
    // constant changed too.
    static_assert(std::size(layout) == TableScreen::layout_form_lines);
    return {{}, fields, layout};
}

/// Lines that do not fit below the table stand in further columns beside the first, as many as
/// leave the cell's lessons at the right in view; the rest make the window grow up over the table.
void lesson_lines_show(Console& console, const RecordTable& data, int lesson, int room) {
    constexpr int line_width = 3 * (key_width + 1);
    constexpr int first_column = 3;
    const std::vector<int> lines = records::lesson_lines(data, lesson);
    const int count = static_cast<int>(lines.size());
    // A column stays blank between the two windows.
    const int free_width = console.windows().columns_left_of(information_place(1)) - 1;
    // At least one column is kept, even where the screen leaves too little width for it.
    const int most_columns =
        std::max((free_width - window_frame - first_column - 1) / line_width, 1);
    // The rows fill the room below the table first, and grow only when the columns run out: 7
    // lines with room for 3 and at most 2 columns take max(3, 4) = 4 rows.
    const int rows = std::max(std::min(count, room), (count + most_columns - 1) / most_columns);
    // Rounded up, so that the last column may be part empty: 7 lines in 4 rows take 2 columns.
    const int columns = (count + rows - 1) / rows;
    const WindowScope scope(console.windows());
    console.windows().window_open_at(
        {.slot = coupling_slot,
         .row = information_row,
         .column = 1,
         .height = rows,
         .width = first_column + columns * line_width + 1,
         .title = console.message_line(msg::coupling_title) + ' ' +
                  std::string(data[lesson].text(lesson_head::number))});
    for (int index = 0; const int line : lines) {
        // The lines run down each column before the next begins: with 4 rows, index 5 stands in
        // the second column, on window row 5 % 4 + 2 = 3.
        int column = first_column + index / rows * line_width;
        for (const Field field :
             {lesson_line::school_class, lesson_line::teacher, lesson_line::subject})
            console.window_text_show(data[line].text(field), index % rows + 2,
                                     std::exchange(column, column + key_width + 1));
        ++index;
    }
}

}  // namespace

// The cursor's place decides what a key does. F3 and F4 act alike on a head and on the corner, and
// must be asked before the heads, since `head_command` does not know them.
void TableScreen::lesson_matrix_command(Key key) {
    const std::uint64_t revision = data_.revision();
    if (cursor_.is_cell()) {
        cell_command(key, matrix_.cell(cursor_).line);
    } else if (key == Key::f3) {
        layout_form(true);
    } else if (key == Key::f4) {
        cell_search();
    } else if (!cursor_.is_corner()) {
        // Neither a cell nor the corner is left here, so there is an element to take.
        head_command(key, *matrix_.element_at(cursor_));
    } else if (key == Key::f7 || key == Key::shift_f6) {
        matrix_.show_all();
        cells_rebuild();
    } else if ((key == Key::f5 || key == Key::f6 || key == Key::control_f6) &&
               matrix_.rows().count() > 0) {
        // The corner has no element of its own, so these keys take that of the first row. Without
        // rows there would be none to pass on.
        head_command(key, *matrix_.element_at({1, 0}));
    }
    // Only a change of the records is noticed here. Commands that hide, select or scroll leave the
    // revision as it is and must rebuild the cells themselves.
    if (data_.revision() != revision)
        cells_rebuild_keeping_lesson();
    // A refused coupling has left its reason in the place of the bar's prompt.
    if (key != Key::shift_f2)
        lesson_matrix_keys_set(console_, matrix_, cursor_);
}

/// The user is to see what became of the lesson he worked on, also when it is not the cell's first.
void TableScreen::cells_rebuild_keeping_lesson() {
    // Read before the rebuild, which puts the first line back into every cell.
    const int line = matrix_.cell(cursor_).line;
    cells_rebuild();
    // After a change the same record number may hold something else, or a lesson that now belongs
    // to another cell. The line is put back only if it is still a lesson line and holds the keys
    // of this one.
    if (!matrix_.cell(cursor_).empty() && data_[line].is(lesson_line::code) &&
        line_holds(data_, line, matrix_.keys_at(cursor_)))
        matrix_.cell_line_set(cursor_, line);
}

// F3, F7 and F10 also work on an empty cell and so come before the test for a line; all that
// follows needs one.
void TableScreen::cell_command(Key key, int line) {
    const bool teachers_in_cells = matrix_.layout().cell_kind() == ElementKind::teacher;
    if (key == Key::f3)
        return cell_lessons_.cell_lessons_edit(matrix_, cursor_);
    if (key == Key::f7)
        return cell_select();
    // The keys of a cell name a teacher here, who gets the line chosen. Where the cells show
    // teachers, F10 does nothing.
    if (key == Key::f10 && !teachers_in_cells) {
        if (const int taken = open_lessons_list(workspace_, matrix_.keys_at(cursor_));
            taken != no_record)
            matrix_.cell_line_set(cursor_, taken);
    }
    if (line == no_record)
        return;

    switch (key) {
    case Key::f4:
    case Key::control_f2:
        if (teachers_in_cells)
            lesson_teacher_choose(
                workspace_, line,
                proposals_column(matrix_.layout().screen_position(cursor_).column));
        return;
    case Key::f5: return next_lesson_show(line);
    case Key::f6:
        // Asked first, so that the user is not made to confirm a deletion that is then refused.
        // The lesson only loses its periods here; its records stay until `emptied_lessons_delete`.
        if (!lesson_change_refused(workspace_, line) &&
            console_.message_show(msg::delete_question, BoxKind::yes_preset) == Answer::yes)
            cell_lessons_.lesson_periods_set(line, 0);
        return;
    case Key::f9:
        // A lesson whose periods were just taken away is not opened.
        if (lesson_periods(data_, line) > 0)
            base_data_open(ElementKind::lesson, data_.entity_head(line));
        return;
    case Key::shift_f2: return couple(line);
    default: return;
    }
}

void TableScreen::head_command(Key key, const Element& element) {
    switch (key) {
    case Key::f5: lesson_copy(workspace_, element); return;
    case Key::f6: lesson_element_replace(workspace_, Replacement::element_deleted, element); return;
    case Key::f7: matrix_.lesson_matrix_select(element); return cells_rebuild();
    // Selecting changes no record, so the caller would not see a reason to rebuild.
    case Key::f9:
        return base_data_open(element.kind, data_.element_find(element.kind, element.key));
    case Key::f10: {
        // The lesson chosen becomes the lesson of its cell, where the cursor goes.
        const LineKeys keys = matrix_.keys_at(cursor_);
        // A head gives one key only, and the chosen line supplies the other for the way to its
        // cell.
        if (const int chosen = open_lessons_list(workspace_, keys); chosen != no_record)
            line_cell_go_to(keys, chosen);
        return;
    }
    case Key::shift_f6:
        (cursor_.row > 0 ? matrix_.rows() : matrix_.columns()).hide(element.key);
        return cells_rebuild();
    case Key::control_f5:
        if (element.kind == ElementKind::school_class)
            lesson_element_replace(workspace_, Replacement::teachers_of_last_year, element);
        return;
    case Key::control_f6:
        lesson_element_replace(workspace_, Replacement::teachers_opened, element);
        return;
    default: return;
    }
}

void TableScreen::layout_form(bool edits) {
    records::RecordForm form(workspace_, layout_field_map());
    {
        const WindowScope scope(console_.windows());
        constexpr int layout_form_width = 30;
        WindowRequest place = information_place(layout_form_lines, layout_form_width);
        place.title = console_.message_line(msg::layout_title);
        console_.windows().window_open_at(place);
        // Showing ends here: nothing can have changed, so the layout is not applied again.
        if (!edits)
            return form.form_show();
        form.record_form_run();
    }
    // The window's scope has ended before the table takes its new layout, which is read back from
    // the record that the form edits.
    layout_apply(lesson_matrix_layout_load(data_[lesson_table_layout::position]));
}

void TableScreen::next_lesson_show(int line) {
    const std::vector<int> lines = lesson_search(data_, matrix_.keys_at(cursor_));
    const auto next = std::lower_bound(lines.begin(), lines.end(), data_.entity_end(line));
    if (!lines.empty())
        matrix_.cell_line_set(cursor_, next != lines.end() ? *next : lines.front());
}

void TableScreen::cell_select() {
    const ElementKind kind = matrix_.layout().cell_kind();
    // An earlier selection is dropped first, also when the user then leaves the prompt. This
    // empties both axes, so every way out must reach the rebuild at the end.
    matrix_.show_all();
    for (std::string key(key_width, ' '); prompt_input(console_, msg::select_key, {}, key);) {
        if (is_blank(key)) {
            cursor_ = {};
            break;
        }
        key = std::string(teacher_key_grouped(key));
        // "?" is let through by itself, because the records need not hold such a teacher.
        if (key == open_teacher || element_key_find(data_, kind, key) != no_record) {
            matrix_.lesson_matrix_select({kind, key});
            break;
        }
        // The loop then asks again, with the refused key still in the field.
        records::field_message_show(console_, records::undefined_key_message(kind), {.text = key});
    }
    cells_rebuild();
}

void TableScreen::cell_search() {
    std::string key(key_width, ' ');
    if (!prompt_input(console_, records::entry_msg::search_title, {}, key))
        return;
    LineKeys keys = matrix_.keys_at(cursor_);
    // On a head its own key stays and narrows the search; on the corner the key typed is the only
    // one. A blank entry becomes empty and fits any.
    keys.of(matrix_.layout().cell_kind()) = trimmed(key);
    const std::vector<int> lines = lesson_search(data_, keys);
    // The message also comes when a lesson was found but its row or column is hidden.
    if (!line_cell_go_to(keys, lines.empty() ? no_record : lines.front()))
        console_.message_show(records::entry_msg::not_found, BoxKind::notice);
}

/// The keys that the cursor's place gives stand; the line gives the others.
bool TableScreen::line_cell_go_to(LineKeys keys, int line) {
    // A coupled line can count for several classes but gives only the first as its key. With the
    // cursor on the second class, the key given must win, or the cursor would jump to the other
    // row.
    const auto reach = [&](TableAxis& axis) {
        const std::string& given = keys.of(axis.kind());
        return line == no_record
                   ? 0
                   : axis.bring_into_view(given.empty() ? line_axis_key(data_, line, axis.kind())
                                                        : given);
    };
    const TablePlace found{reach(matrix_.rows()), reach(matrix_.columns())};
    // Needed even when no cell was found, as one axis may have scrolled already. The places stay
    // right, because `fill` starts again with the same first element.
    cells_rebuild();
    if (!found.is_cell())
        return false;
    cursor_ = found;
    // Set after the rebuild, which would have overwritten it.
    matrix_.cell_line_set(cursor_, line);
    return true;
}

/// The first press remembers a lesson, and the second couples it with another.
void TableScreen::couple(int line) {
    const int lesson = data_.entity_head(line);
    // The lesson is kept by its number and looked up anew, since records may have moved between
    // the presses. Taking it out at once makes the press after a coupling, or after a refused one,
    // start afresh.
    const int remembered = lesson_find(data_, std::exchange(to_couple_, {}));
    console_.windows().text_window_close(coupling_slot);
    if (remembered != no_record) {
        // A press that does not couple remembers the lesson only if it may be changed.
        lessons_couple(workspace_, remembered, lesson);
    } else if (!lesson_change_refused(workspace_, lesson)) {
        to_couple_ = data_[lesson].text(lesson_head::number);
        lesson_lines_show(console_, data_, lesson, lines_below_table(matrix_, console_.windows()));
    }
}

void TableScreen::base_data_open(ElementKind kind, int head) {
    workspace_.record_flags_rebuild();
    lists_.entry_screen_run(kind, head);
    // The entry screen has used the display and may have changed records, so the table's screen is
    // set up again before the cells are.
    screen_set_up();
    cells_rebuild();
}

}  // namespace kadro::allocation
