/*
 * Explains a timetable cell in two ways. A small window below the current one shows the lesson's
 * keys, days, number and text, or the time request of an empty cell. A browser puts the teacher
 * lines and class lines of the given lessons side by side and redraws the partner list at each
 * step of the cursor. Both read the records and change none of them.
 */
#include "allocation/timetables/cell_details.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/lists/list_cursor.h"
#include "records/entry/chosen_day.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/time_requests.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::Workspace;

namespace msg {
constexpr int detail_title = 7483;
constexpr int supervises = 7484;
constexpr int teachers_title = 602;
constexpr int classes_title = 601;
}  // namespace msg

constexpr int detail_width = 30;

std::string_view free_text_of(const RecordTable& data, int line) {
    const int behind = line + (data[line + 1].is(lesson_line_values::code) ? 2 : 1);
    return (data[behind].is(text_line::code) ? data[behind]
                                             : data.entity_record(line, text_line::code))
        .text(text_line::text);
}

// Returns two lines, the keys and a rule that carries the days and the number, and a third if
// there is free text. The caller makes the window as high as this list.
std::vector<std::string> lesson_details(const Workspace& workspace, const CellLesson& lesson,
                                        ElementKind view) {
    const RecordTable& data = workspace.data();
    std::string elements;
    for (const ElementKind kind :
         {ElementKind::school_class, ElementKind::teacher, ElementKind::subject, ElementKind::room})
        elements += padded(cell_element_key(data, lesson, view, kind), key_width + 1);
    // Shown only where the lesson stands in another room than it should: placed in R1 but wanting
    // R2, the line ends in "R1(R2)". The blanks behind the last key are cut so that the bracket
    // follows it directly.
    if (const std::string wanted = wanted_room(data[lesson.line]);
        !wanted.empty() && wanted != lesson.room)
        elements = std::string(trimmed_right(elements)) + '(' + wanted + ')';

    std::string rule(detail_width, U'─'_cp);
    if (const int period = records::lesson_period_select(data, lesson.lesson); period != 0)
        text_place(
            rule, 1,
            trimmed(day_set_text(workspace.calendar(), workspace.day_sets().day_set_load(period))));
    // Sharing outranks coupling: a shared lesson with several lines shows "&", not "*". A blank
    // keeps the number in its place when neither holds.
    const char sign = lesson.shared                                         ? '&'
                      : records::lesson_line_count(data, lesson.lesson) > 1 ? '*'
                                                                            : ' ';
    text_place(rule, detail_width - lesson_head::number.width,
               sign + std::string(data[lesson.lesson].text(lesson_head::number)));

    std::vector<std::string> lines{elements, rule};
    if (const std::string_view text = free_text_of(data, lesson.line); !is_blank(text))
        lines.emplace_back(text);
    return lines;
}

/// The two lists of the lines of some lessons.
class LessonBrowser {
public:
    // The windows are opened through console_, so it must stay declared before them. As members,
    // both windows last as long as the browser.
    LessonBrowser(Workspace& workspace, std::span<const CellLesson> lessons, WeekTime time)
        : console_(workspace.console()), data_(workspace.data()), time_(time),
          classes_window_(console_.windows(), classes_layout,
                          {.slot = 15,
                           .row = 2,
                           .column = 74,
                           .height = height,
                           .width = key_width,
                           .title = console_.message_line(msg::classes_title)}),
          teachers_window_(console_.windows(), teachers_layout,
                           {.slot = 14,
                            .row = 2,
                            .column = 53,
                            .height = height,
                            .width = 19,
                            .title = console_.message_line(msg::teachers_title)}) {
        for (const CellLesson& lesson : lessons) {
            // Takes all lines of each lesson, not just the one in the cell, so that coupled
            // teachers and classes appear too. A line with both a teacher and a class goes into
            // both lists.
            for (const int line : records::lesson_lines(data_, lesson.lesson)) {
                if (!data_[line].is_blank(lesson_line::teacher))
                    teacher_lines_.push_back(line);
                if (!data_[line].is_blank(lesson_line::school_class))
                    class_lines_.push_back(line);
            }
        }
    }

    void run() {
        // The condition itself runs a list, and only Enter leads to another round. With both lists
        // filled, the focus goes teachers, classes, teachers. With one of them empty, Enter stays
        // on the other. With both empty, list_run returns Escape at once.
        for (bool on_teachers = !teacher_lines_.empty(); list_run(on_teachers) == Key::enter;)
            on_teachers = class_lines_.empty() || (!on_teachers && !teacher_lines_.empty());
    }

private:
    static constexpr int teachers_layout = 1007;
    static constexpr int classes_layout = 1008;
    static constexpr int height = 18;

    Key list_run(bool on_teachers) {
        const std::vector<int>& lines = on_teachers ? teacher_lines_ : class_lines_;
        // An empty list never enters the loop, which also keeps lines[cursor.entry()] from
        // reaching into nothing.
        for (ListCursor cursor(static_cast<int>(lines.size()), height); !lines.empty();) {
            const int current = lines[cursor.entry()];
            // The partners go first, because lines_draw leaves its window current and the key has
            // to be read in the list that has the cursor.
            lines_draw(!on_teachers, partners_of(current, on_teachers), records::no_record);
            lines_draw(on_teachers, std::span(lines).subspan(cursor.top()), current);
            const Key key = console_.key_read(cursor.line() + 2, 2).key;
            if (key == Key::enter || key == Key::escape || is_function_key(key))
                return key;
            // The comparisons count as 0 or 1: Down gives entry + 1, Up entry - 1, and another key
            // keeps the entry.
            cursor.move_to(cursor.entry() + (key == Key::down) - (key == Key::up));
        }
        return Key::escape;
    }

    // From a class line it goes to the lines of that class's teachers. From a teacher line it
    // takes the lines of the same lesson and keeps those whose class is in the key list for that
    // line.
    std::vector<int> partners_of(int line, bool is_teacher_line) const {
        if (!is_teacher_line)
            return class_teacher_lines(data_, line, data_[line].text(lesson_line::school_class));
        std::vector<int> lines = records::lesson_lines(data_, line);
        const records::KeyList taught = records::klsuch(data_, line);
        std::erase_if(lines, [&](int other) {
            return !taught.contains(data_[other].text(lesson_line::school_class));
        });
        return lines;
    }

    std::string teacher_text(int line) const {
        const records::PlacementTable table = lesson_placements_unpack(data_, line).value();
        const records::Placement* const placement = table.find(time_.day, time_.period);
        // A placement lists its rooms in the order of the lesson's lines. The third line has index
        // 2; if only two rooms are stored, or the lesson is not placed at this time, the room
        // stays blank at full width.
        const std::size_t index = lesson_line_index(data_, line);
        const std::string text =
            std::string(data_[line].text(lesson_line::teacher)) + ' ' +
            std::string(data_[line].text(lesson_line::subject)) + ' ' +
            padded(placement && index < placement->rooms.size() ? placement->rooms[index] : "",
                   key_width);
        // The blank in place of the bracket keeps the teachers in one column.
        return has_flag(data_[line], records::RecordFlag::marked) ? '(' + text + ')' : ' ' + text;
    }

    /// Leaves the list's window current.
    void lines_draw(bool teachers, std::span<const int> lines, int current) {
        console_.windows().window_layout_raise(teachers ? teachers_layout : classes_layout);
        // The new list may be shorter than the one before, whose last rows would otherwise remain.
        console_.windows().text_window_blank(console_.windows().current());
        for (int row = 2; const int line : lines.first(std::min<std::size_t>(lines.size(), height)))
            console_.window_text_show(
                teachers ? teacher_text(line)
                         : std::string(data_[line].text(lesson_line::school_class)),
                row++, 2, line == current ? Colour::selected : Colour::normal);
        if (teachers && !lines.empty()) {
            // A partner list has no current line, so its first line names the lesson. The number
            // goes on row 20, just below the 18 rows that start at row 2.
            const int lesson =
                data_.entity_head(current != records::no_record ? current : lines.front());
            console_.window_text_show(trimmed(data_[lesson].text(lesson_head::number)), height + 2,
                                      3);
        }
    }

    Console& console_;
    const RecordTable& data_;
    WeekTime time_;
    OpenWindow classes_window_;
    OpenWindow teachers_window_;
    std::vector<int> teacher_lines_;
    std::vector<int> class_lines_;
};

}  // namespace

void cell_details_show(Workspace& workspace, const ElementWeek& week, ElementKind view,
                       WeekTime time) {
    Console& console = workspace.console();
    const CellLesson* const lesson = week.lesson_at(time);
    std::vector<std::string> lines =
        lesson ? lesson_details(workspace, *lesson, view)
               : std::vector{records::request_weight_text(week.request_at(time)), std::string()};
    if (const std::string zone = week.zone_at(time); !zone.empty())
        lines.push_back(console.message_line(msg::supervises, {.text = zone}));

    const WindowScope scope(console.windows());
    // Has to be read before the detail window opens, as the place of that window is derived from
    // the current one.
    const CellArea above =
        console.windows().text_window_record_get(console.windows().current()).area;
    // Sets the right edges level: with a last column of 80 the window starts at 49, and 30 columns
    // plus two for the frame end at 80. Near the left border it starts at column 1 instead.
    console.windows().window_open_at({.slot = cell_detail_slot,
                                      .row = above.last_row() + 1,
                                      .column = std::max(above.last_column() - detail_width - 1, 1),
                                      .height = static_cast<int>(lines.size()),
                                      .width = detail_width,
                                      .title = console.message_line(msg::detail_title)});
    for (int row = 2; const std::string& line : lines)
        console.window_text_show(line, row++, 2);
}

void cell_lessons_browse(Workspace& workspace, std::span<const CellLesson> lessons, WeekTime time) {
    LessonBrowser(workspace, lessons, time).run();
}

}  // namespace kadro::allocation
