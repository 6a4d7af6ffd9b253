/*
 * Lists the lessons behind one place of the lesson table and lets the user change their periods
 * and keys. lines_of finds the lessons, page_fit sets the page length that drawing and editing
 * divide by, and field_edit passes a changed text to lesson_periods_set or lesson_key_replace. A
 * lesson whose periods are emptied stays in the table, its number noted, until
 * emptied_lessons_delete runs. The free functions at the end list lessons still without a teacher
 * and can give one of them to a teacher.
 */
#include "allocation/table/cell_lessons.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/qualifications/qualification.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "framework/lists/pick_list.h"
#include "records/checks/element_lookup.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/fields/number_text.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

#include <algorithm>
#include <utility>

namespace kadro::allocation {
namespace {

using records::no_record;

namespace msg {
constexpr int cell_title = 3461;
constexpr int open_lessons_heading = 3462;
constexpr int cell_edit_bar = 3526;
constexpr int open_lessons_title = 3576;
constexpr int not_numeric = 10101;
constexpr int not_qualified = 13101;
}  // namespace msg

constexpr KeyFunction new_lesson_function{Key::f5, 3580, 4580};

constexpr int window_layout = 1018;
constexpr int most_lines = 19;
constexpr int periods_column = 2;
// Two characters of periods from column 2 and one blank put the key in column 5, so this has to
// agree with periods_text and the line built in window_draw.
constexpr int key_column = 5;
constexpr int most_periods = 20;

bool is_accepted(const RecordTable& data, const std::vector<Qualification>& slots, int line) {
    const std::string_view subject = data[line].text(lesson_line::subject);
    // The first slot with the lesson's subject or its group decides alone: if its grades do not
    // cover the class, later slots are not asked. Blank slots are passed over, as they would match
    // a blank subject or group.
    const auto slot = std::find_if(slots.begin(), slots.end(), [&](const Qualification& one) {
        return !is_blank(one.subject) &&
               (one.subject == subject || one.subject == subject_group(data, subject));
    });
    return slot != slots.end() &&
           slot->covers_grade(class_grade(data, line_first_class(data, line)));
}

/// Left-aligned, however the file holds them; blank for none.
std::string periods_text(const RecordTable& data, int line) {
    return padded(trimmed(data[data.entity_head(line)].text(lesson_head::periods)), 2);
}

std::string open_lesson_text(const RecordTable& data, int line) {
    const DataRecord& head = data[data.entity_head(line)];
    const char own_mark = line_values(data, line).character(lesson_line_values::statistic);
    return periods_text(data, line) + "  " + line_key(data, line, ElementKind::subject) + ' ' +
           line_key(data, line, ElementKind::school_class) + ' ' +
           (own_mark != ' ' ? own_mark : head.character(lesson_head::statistic));
}

}  // namespace

int lines_below_table(const LessonMatrix& matrix, const TextWindows& windows) {
    const LessonTableLayout& layout = matrix.layout();
    // The row numbered count() starts at this position, and its height and rules lead to its last
    // screen line: from 10, with a height of 2 and one rule, 10 + 2 + 1 - 1 = 12.
    const int table_end = layout.screen_position({.row = matrix.rows().count(), .column = 0}).row +
                          layout.row_height + layout.row_rules - 1;
    const int bottom_frame = windows.area_of(information_place(1)).last_row();
    // At least 1, even when the table reaches the bottom, because page_lines_ is taken from this
    // value and serves as a divisor.
    return std::max(bottom_frame - table_end - window_frame, 1);
}

/// The line that the cell shows comes first.
std::vector<int> CellLessons::lines_of(const LessonMatrix& matrix, TablePlace place) const {
    const RecordTable& data = workspace_.data();
    const MatrixCell& cell = matrix.cell(place);
    if (cell.empty())
        return {};
    std::vector<int> lines{cell.line};
    // If this lesson accounts for all periods in the cell, the search is spared. A cell of 5 over
    // a lesson of 3 holds more, so the others are looked for.
    if (cell.periods == lesson_periods(data, cell.line))
        return lines;
    for (const int line : lesson_search(data, matrix.keys_at(place)))
        if (data.entity_head(line) != data.entity_head(cell.line))
            lines.push_back(line);
    return lines;
}

void CellLessons::page_fit(const LessonMatrix& matrix) {
    page_lines_ = std::min(lines_below_table(matrix, workspace_.console().windows()), most_lines);
}

/// A long list shows the page with the current line.
void CellLessons::window_draw(const std::vector<int>& lines, int current, ElementKind kind) {
    Console& console = workspace_.console();
    const RecordTable& data = workspace_.data();
    const int count = static_cast<int>(lines.size());
    WindowRequest place = information_place(std::min(count + 1, page_lines_));
    place.title = console.message_line(msg::cell_title);
    console.windows().window_layout_open(window_layout, place);
    // Pages start at multiples of page_lines_: with 5 to a page, index 7 gives 7 - 2 = 5. Its row
    // is then 7 - 5 + 2 = 4, the same that cell_lessons_edit gets from 7 % 5 + 2 for the input
    // field.
    const int top = current - current % page_lines_;
    for (int index = top; index < std::min(count, top + page_lines_); ++index) {
        const DataRecord& head = data[data.entity_head(lines[index])];
        console.field_show(periods_text(data, lines[index]) + ' ' +
                               line_key(data, lines[index], kind) + "  " +
                               std::string(head.text(lesson_head::number)),
                           index - top + 2, periods_column, 16,
                           index == current ? Colour::selected : Colour::normal);
    }
}

void CellLessons::cell_lessons_show(const LessonMatrix& matrix, TablePlace place) {
    const WindowScope scope(workspace_.console().windows());
    page_fit(matrix);
    window_draw(lines_of(matrix, place), 0, matrix.layout().cell_kind());
}

void CellLessons::cell_lessons_edit(const LessonMatrix& matrix, TablePlace place) {
    Console& console = workspace_.console();
    const ElementKind kind = matrix.layout().cell_kind();
    const bool opens_lessons = kind == ElementKind::teacher;
    std::vector<int> lines = lines_of(matrix, place);
    // In a table of teachers an empty cell gets a new lesson at once; elsewhere there is nothing
    // to edit. Past this test the list has at least one entry, which lines[index] and the clamp
    // rely on.
    if (lines.empty() && !(opens_lessons && cell_lesson_new(matrix.keys_at(place), lines)))
        return;

    console.key_bar().function_key_bar_show({msg::cell_edit_bar}, records::help_key_functions());
    if (opens_lessons)
        console.key_bar().function_set(new_lesson_function);
    else
        console.key_bar().function_remove(new_lesson_function.key);

    const WindowScope scope(console.windows());
    page_fit(matrix);
    bool key_field = false;
    for (int index = 0;;) {
        window_draw(lines, index, kind);
        const Key key = field_edit(lines[index], index % page_lines_ + 2, key_field, kind);
        const MouseRequest& click = console.click();
        // Enter goes from the periods to the key; on the key it falls through to the last branch
        // and ends the edit.
        if (key == Key::right || key == Key::left || (key == Key::enter && !key_field)) {
            key_field = !key_field;
        } else if (key == Key::down || key == Key::up) {
            index += key == Key::down ? 1 : -1;
        } else if (key == Key::click && click.window == information_slot) {
            // Steps from the current line to the clicked one: with 5 to a page and index 7, row 3
            // gives 7 + 3 - 2 - 2 = 6. The clamp brings back a click below the list.
            index += click.row - 2 - index % page_lines_;
            key_field = click.column >= key_column;
        } else if (key == new_lesson_function.key && opens_lessons) {
            if (cell_lesson_new(matrix.keys_at(place), lines))
                index = static_cast<int>(lines.size());
            key_field = false;
        } else {
            return;
        }
        index = std::clamp(index, 0, static_cast<int>(lines.size()) - 1);
    }
}

Key CellLessons::field_edit(int line, int row, bool key_field, ElementKind kind) {
    Console& console = workspace_.console();
    const RecordTable& data = workspace_.data();
    const std::string before = key_field ? line_key(data, line, kind) : periods_text(data, line);
    std::string text = before;
    const int column = key_field ? key_column : periods_column;
    // Letters in the periods would read as none, and the lesson would lose them all.
    const Key key =
        field_asked_until_right(console, text, row, column, {}, [&](std::string& typed, Key) {
            if (key_field || !records::number_text_invalid(typed))
                return true;
            records::field_message_show(console, msg::not_numeric);
            return false;
        }).raw_key;
    records::message_line_clear(console);
    // An untouched field must not reach the setters, since they would mark the data as changed.
    if (text != before && key_field)
        lesson_key_replace(line, kind, text);
    else if (text != before)
        lesson_periods_set(line, decimal_parse(text));
    return key;
}

void CellLessons::lesson_periods_set(int line, int periods) {
    if (lesson_change_refused(workspace_, line))
        return;
    RecordTable& data = workspace_.data();
    const int head = data.entity_head(line);
    // Noted by number and not deleted yet, because the edit loop holds places in the record table,
    // which a deletion would shift.
    if (periods <= 0)
        emptied_.emplace(data[head].text(lesson_head::number));
    // The head holds the periods for the whole lesson. An entry of 25 becomes 20, and 0 becomes
    // blank, which emptied_lessons_delete tests for.
    data.field_write(head, lesson_head::periods,
                     periods > 0 ? std::to_string(std::min(periods, most_periods)) : "");
    workspace_.data_change_mark();
}

void CellLessons::emptied_lessons_delete() {
    RecordTable& data = workspace_.data();
    // The notes are taken out first, so a second call finds none. Numbers are looked up one by one
    // because a deletion moves records, and a lesson that has been given periods again is spared.
    for (const std::string& number : std::exchange(emptied_, {}))
        if (const int head = lesson_find(data, number);
            head != no_record && data[head].is_blank(lesson_head::periods))
            data.entity_delete(head);
}

void CellLessons::lesson_key_replace(int line, ElementKind kind, std::string key) {
    RecordTable& data = workspace_.data();
    // The mark for an open line passes without a lookup among the teachers; this is how a teacher
    // is taken off a lesson.
    const bool opens_line = kind == ElementKind::teacher && trimmed(key) == open_teacher;
    if (!opens_line && element_key_find(data, kind, key) == no_record) {
        workspace_.console().message_show(records::undefined_key_message(kind), BoxKind::notice,
                                          {.text = key});
        return;
    }
    if (lesson_change_refused(workspace_, line))
        return;

    const Field field = records::lesson_line_field(kind).value();
    // Read before the loop, which overwrites the field. A class changes in every line of the
    // lesson that has it: two lines of 5A with different teachers both go to 5B. A teacher or
    // subject changes in the edited line alone.
    const std::string old_key = line_key(data, line, kind);
    for (const int other : records::lesson_lines(data, line))
        if (kind == ElementKind::school_class ? data[other].text(field) == old_key : other == line)
            data.field_write(other, field, key);
    workspace_.data_change_mark();
    // The teacher is taken, as the teachers' list would offer him in parentheses; the user is
    // only told.
    if (kind == ElementKind::teacher &&
        !qualification_check(data, key, data[line].text(lesson_line::subject),
                             line_first_class(data, line)))
        workspace_.console().message_show(msg::not_qualified, BoxKind::notice);
}

bool CellLessons::cell_lesson_new(LineKeys keys, std::vector<int>& lines) {
    RecordTable& data = workspace_.data();
    if (workspace_.change_refused())
        return false;
    const std::optional<DataRecord> head = LessonNumbers(data).head_renumbered(
        DataRecord(lesson_head::code).set(lesson_head::periods, "1"));
    DataRecord line(lesson_line::code);
    // A kind without a key at this place gets the open mark: class 5A and subject MA without a
    // teacher give a line of 5A and MA with the teacher open.
    for (const ElementKind kind :
         {ElementKind::school_class, ElementKind::teacher, ElementKind::subject})
        line.set(records::lesson_line_field(kind).value(),
                 keys.of(kind).empty() ? open_teacher : keys.of(kind));

    // At the end of the lessons, so that the lesson places the caller already holds do not shift.
    // The head goes to place and its line to place + 1, which is what the list receives.
    const int place = data.region_end(ElementKind::lesson);
    if (!head || !data.records_insert(place, std::array{*head, line}))
        return false;
    workspace_.data_change_mark();
    lines.push_back(place + 1);
    return true;
}

std::vector<int> open_lessons_collect(const RecordTable& data, const LineKeys& keys) {
    const int teacher = data.element_find(ElementKind::teacher, keys.teacher);
    // A teacher without a fitting qualification ends up with no lessons, as is_accepted turns the
    // lines down. If no teacher is found for the key, qualifications are not considered.
    const std::vector<Qualification> slots =
        teacher != no_record ? qualifications_read(data, teacher) : std::vector<Qualification>();
    std::vector<int> lines = element_lines(data, ElementKind::teacher, open_teacher);
    // An empty key sets no limit: with just the subject MA given, the open lines of MA remain,
    // whatever their class. For the class it is enough to be one of several on the line.
    std::erase_if(lines, [&](int line) {
        return (teacher != no_record && !is_accepted(data, slots, line)) ||
               (!keys.subject.empty() &&
                line_key(data, line, ElementKind::subject) != keys.subject) ||
               (!keys.school_class.empty() &&
                !line_classes(data, line).contains(keys.school_class));
    });
    return lines;
}

int open_lessons_list(Workspace& workspace, const LineKeys& keys) {
    constexpr int list_layout = 1005;
    Console& console = workspace.console();
    const std::vector<int> lines = open_lessons_collect(workspace.data(), keys);
    if (lines.empty()) {
        // No list to pick from, and the user is told why.
        console.message_show(records::entry_msg::not_found, BoxKind::notice);
        return no_record;
    }
    console.windows().window_layout_define(list_layout,
                                           {.slot = 3,
                                            .row = 4,
                                            .column = -3,
                                            .height = 13,
                                            .width = 22,
                                            .title = console.message_line(msg::open_lessons_title),
                                            .scroll_bar = true});
    const ListResult result = pick_list_run(
        console,
        {.layout = list_layout,
         .count = static_cast<int>(lines.size()),
         .text = [&](int index) { return open_lesson_text(workspace.data(), lines[index]); },
         .header_text = msg::open_lessons_heading,
         .header_lines = 1});
    // With a teacher in the keys the pick also enters him in the line, and if that fails the
    // result is no_record, as when nothing was chosen. Without one, the line is returned
    // unchanged.
    if (!result.chosen() ||
        (!keys.teacher.empty() && !line_teacher_set(workspace, lines[result.entry], keys.teacher)))
        return no_record;
    return lines[result.entry];
}

}  // namespace kadro::allocation
