/*
 * Turns the stored timetable and the supervision plan into printed lines, all through the
 * workspace's printer. A diagnosis selects a table entry with a heading and a print function. The
 * print is opened, the function emits its lines, and the print is closed, so the functions in the
 * table count on a print that is under way. The collision list builds a grid for each class and
 * teacher and prints a line for each clash that has school days in common. The supervision list
 * collects and sorts the supervisions once, then filters them for each teacher in the chosen
 * range.
 */
#include "allocation/printing/timetable_lists.h"

#include "allocation/printing/printed_week.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/chosen_day.h"
#include "records/entry/entity_goto.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>
#include <utility>

namespace kadro::allocation {
namespace {

using records::RecordTable;
using records::Workspace;

namespace msg {
constexpr int supervisions = 13622;
constexpr int unplaced_lessons = 13821;
constexpr int lessons_without_room = 13822;
constexpr int collisions = 13823;
}  // namespace msg

constexpr int number_width = 2;

namespace lesson_column {
constexpr int number = 3;
constexpr int periods = 11;
constexpr int unplaced = 19;
constexpr int room = 10;
constexpr int time = 18;
}  // namespace lesson_column

namespace collision_column {
constexpr int kind = 1;
constexpr int mark = 3;
constexpr int key = 5;
constexpr int first_lesson = 13;
constexpr int second_lesson = 21;
constexpr int time = 30;
constexpr int dates = 40;
}  // namespace collision_column

constexpr int first_supervision_column = 21;
// Distance between the starts of two entries, not a limit on their length. Entries start at 21,
// 34, 47 and so on.
constexpr int supervision_width = 13;

/// "SG- 3"
std::string time_text(const Workspace& workspace, WeekTime time) {
    // The stored period goes through the settings, so the number on paper can differ from the one
    // in the placement.
    return weekday_abbreviation(workspace.console(), time.day) + '-' +
           decimal_format_blanked(workspace.settings().period_shown(time.period), number_width);
}

// Called before each element's lines are worked out, so that the screen shows how far a long list
// has got.
void progress_show(Console& console, std::string_view key) {
    constexpr int row = 5;
    constexpr int column = 2;
    const WindowScope screen(console.windows(), whole_screen);
    console.field_show(key, row, column, key_width);
}

// A lesson's `count` is what the list prints as its unplaced periods. Lessons with a count of zero
// are passed over.
void unplaced_lessons_print(Workspace& workspace) {
    for (const int head : active_heads(workspace, ElementKind::lesson)) {
        const DataRecord& lesson = workspace.data()[head];
        if (lesson.count != 0)
            workspace.printer().print_line_emit(
                PrintLine()
                    .put(lesson_column::number, lesson.text(lesson_head::number))
                    .put(lesson_column::periods,
                         decimal_format_blanked(lesson.number(lesson_head::periods), number_width))
                    .put(lesson_column::unplaced,
                         decimal_format_blanked(lesson.count, number_width)));
    }
}

/// Lines that share a room are listed once. Of a lesson that wants no room at all, the first is.
void missing_rooms_print(Workspace& workspace, int head) {
    // The lesson's placements must unpack, as value() throws otherwise.
    const RecordTable& data = workspace.data();
    const std::vector<int> lines = lesson_lines(data, head);
    const records::PlacementTable table = lesson_placements_unpack(data, head).value();
    // A group above 0 stands for a wanted room. With groups {1, 1, 2, 0} and no rooms set, the
    // first and third lines are listed: the second repeats group 1, and the fourth wants none
    // while others do. With {0, 0} just the first line is listed.
    const bool wants_rooms =
        std::ranges::any_of(table.room_groups, [](int group) { return group > 0; });
    for (const records::Placement& placement : std::span(table.placements).first(table.periods)) {
        // Starts afresh for each placement, so a group that lacks its room in two periods is
        // listed for both.
        std::vector<int> groups_seen;
        // An unplaced period fails the condition at once and yields no line.
        for (std::size_t index = 0; placement.placed() && index < placement.rooms.size(); ++index) {
            // One index serves the rooms, the room groups and the lesson lines, so the three must
            // keep the same order.
            const int group = table.room_groups[index];
            // A line that has its room is skipped without entering its group as seen. If the first
            // line of group 1 has a room and the second has none, the second is still listed.
            if (!is_blank(placement.rooms[index]) || (wants_rooms && group == 0) ||
                std::ranges::count(groups_seen, group) > 0)
                continue;
            groups_seen.push_back(group);
            workspace.printer().print_line_emit(
                PrintLine()
                    .put(lesson_column::number, data[head].text(lesson_head::number))
                    .put(lesson_column::room, wanted_room(data[lines[index]]))
                    .put(lesson_column::time,
                         time_text(workspace, {placement.day, placement.period})));
        }
    }
}

void lessons_without_room_print(Workspace& workspace) {
    for (const int head : active_heads(workspace, ElementKind::lesson))
        missing_rooms_print(workspace, head);
}

/// "dd.mm."
std::string date_text(const SchoolCalendar& calendar, int day) {
    // A school day without a date gives an empty text instead of a date.
    const std::optional<Date> date = calendar.school_day(day).date;
    return date ? decimal_format(date->day, 2) + '.' + decimal_format(date->month, 2) + '.' : "";
}

/// Nothing when the two lessons never take place on the same day.
void collision_print(Workspace& workspace, const Element& element, WeekTime time,
                     const CellLesson& first, const CellLesson& second) {
    const RecordTable& data = workspace.data();
    const SchoolCalendar& calendar = workspace.calendar();
    const auto days_of = [&](const CellLesson& placed) {
        return workspace.day_sets().day_set_load(lesson_period_select(data, placed.lesson));
    };
    // Lessons in the same cell clash only on days when both take place. If one runs on days 1 to
    // 10 and the other on days 11 to 20, the intersection is empty and no line is printed.
    const DaySet common = day_set_intersect(days_of(first), days_of(second));
    if (common.empty())
        return;

    const char letter = letter_localize(workspace.console().texts(), letter_of(element.kind),
                                        records::LetterClass::element_kind);
    PrintLine line;
    line.put(collision_column::kind, {&letter, 1})
        .put(collision_column::mark, second.shared ? "&" : "")
        .put(collision_column::key, printed_key(workspace, element.key))
        .put(collision_column::first_lesson, data[first.lesson].text(lesson_head::number))
        .put(collision_column::second_lesson, data[second.lesson].text(lesson_head::number))
        .put(collision_column::time, time_text(workspace, time));
    // Dates are given only when the clash covers part of the calendar. They name the first and
    // last common day, so gaps between the two don't show.
    if (calendar.dated() && common.day_count() < calendar.day_count())
        line.put(collision_column::dates, date_text(calendar, common.first_day) + '-' +
                                              date_text(calendar, common.last_day));
    workspace.printer().print_line_emit(line);
}

// If A holds a cell and B and C are further lessons in it, the lines are A with B and A with C,
// but not B with C. Every time among the collisions must have a holder in the grid, since the
// result of `lesson` is dereferenced unchecked.
void element_collisions_print(Workspace& workspace, const Element& element) {
    progress_show(workspace.console(), element.key);
    const ElementGrid grid = element_grid_build(workspace, element);
    // Each further lesson of a cell collides with the one that holds the cell; the lines follow
    // the element's lessons in file order, as the collisions were found.
    for (const auto& [time, further] : grid.collisions())
        collision_print(workspace, element, time, *grid.lesson(time), further);
}

void collisions_print(Workspace& workspace) {
    std::vector<int> heads = active_heads(workspace, ElementKind::school_class);
    std::ranges::copy(active_heads(workspace, ElementKind::teacher), std::back_inserter(heads));
    // Heads are positions in the file, so sorting them mixes classes and teachers in file order.
    // The kind of each is then read back from its record's letter.
    std::ranges::sort(heads);
    for (const int head : heads) {
        const DataRecord& record = workspace.data()[head];
        // Once the print is stopped, the remaining heads pass without a grid being built for them.
        if (!workspace.printer().stopped())
            element_collisions_print(workspace, {static_cast<ElementKind>(record.letter()),
                                                 std::string(record.text(entity_head::key))});
    }
}

struct DiagnosisList {
    int column_titles;
    void (*print)(Workspace&);
};

/// In the order of `Diagnosis`.
constexpr DiagnosisList diagnosis_lists[] = {
    {msg::unplaced_lessons, unplaced_lessons_print},
    {msg::lessons_without_room, lessons_without_room_print},
    {msg::collisions, collisions_print},
};

// Fills one line after another with a teacher's entries. With a line width of 80 and entries of 9
// characters, those at 21, 34, 47 and 60 fit. The next would end at 73 + 9 - 1 = 81, so it starts
// a new line.
void teacher_supervisions_print(Workspace& workspace, std::string_view teacher,
                                std::span<const Supervision> supervisions) {
    PrintDriver& printer = workspace.printer();
    PrintLine line;
    line.put(1, name_or_key(workspace.data(), ElementKind::teacher, teacher));
    int column = first_supervision_column;
    for (const Supervision& one : supervisions) {
        if (!records::keys_equal(one.teacher, teacher))
            continue;
        const std::string entry =
            time_text(workspace, one.time) + '/' + printed_key(workspace, one.zone);
        // The first entry of a line is exempt from the width test. Without that, an overlong entry
        // would push out a line without entries before it.
        if (column > first_supervision_column &&
            column + length_of(entry) - 1 > printer.line_width()) {
            // The exchange leaves an empty line to go on with, so the teacher's name stands only
            // on the first line.
            printer.print_line_emit(std::exchange(line, {}));
            column = first_supervision_column;
        }
        line.put(column, entry);
        column += supervision_width;
    }
    // The column has moved only if an entry was put. A teacher without supervisions therefore gets
    // no line, not even the name.
    if (column > first_supervision_column)
        printer.print_line_emit(line);
}

}  // namespace

void diagnosis_list_print(Workspace& workspace, Diagnosis diagnosis) {
    // The enumerator's value is the index, so a new diagnosis needs its entry at the same place in
    // the table.
    const DiagnosisList& list = diagnosis_lists[static_cast<int>(diagnosis)];
    if (!print_start(workspace.printer(),
                     {.heading_text = list.column_titles, .widest_line = usual_line_width}))
        return;
    list.print(workspace);
    workspace.printer().print_close();
}

void supervision_list_print(Workspace& workspace) {
    const RecordTable& data = workspace.data();
    // The range is asked for before the print starts, so giving up here leaves the printer
    // unopened.
    const std::optional<records::EntityRange> range =
        range_select(workspace.console(), data, ElementKind::teacher);
    if (!range || !print_start(workspace.printer(), {.heading_text = msg::supervisions}))
        return;

    std::vector<Supervision> supervisions = supervisions_collect(data);
    // One sort by time serves all teachers, because filtering keeps the order. Being stable, it
    // leaves supervisions at the same time in the order in which they were collected.
    std::ranges::stable_sort(supervisions, {}, &Supervision::time);
    for (const int teacher : data.heads(ElementKind::teacher)) {
        // A stopped print skips the remaining teachers but still reaches the closing call.
        if (!range->holds(data, teacher) || workspace.printer().stopped())
            continue;
        progress_show(workspace.console(), data[teacher].text(entity_head::key));
        teacher_supervisions_print(workspace, data[teacher].text(entity_head::key), supervisions);
    }
    workspace.printer().print_close();
}

}  // namespace kadro::allocation
