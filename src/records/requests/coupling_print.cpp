/*
 * Prints which teachers teach together, in two parts that share one vector of teams. The first
 * part has a block for each team with a chosen lesson, showing its teachers' unwanted days beside
 * its lessons. The second part starts on a new page and lists each active teacher with the labels
 * of the teams they belong to. A label comes from the team's index in the vector, so its order
 * must stay the same between the two parts.
 */
#include <algorithm>

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/element_requests.h"
#include "records/requests/messages.h"
#include "records/requests/request_printout.h"
#include "records/requests/request_prints.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int first_day_column = 10;
constexpr int day_step = 3;
// Day 1 stands in column 10 and day 9 in column 34, so nine days of three places each end just
// before this column.
constexpr int lessons_column = 37;
/// Beside a team, a lesson's number takes four places and its periods follow a colon.
constexpr int lesson_number_width = 4;
// A minimum only: team_label widens it for longer numbers.
constexpr int number_width = 3;
constexpr int lines_for_block = 8;

/// Teachers who teach together, and all lessons in which exactly they do.
struct Team {
    KeyList teachers;
    std::vector<int> lessons;
};

/// In the order of their first lessons; only those with a lesson among the chosen ones.
std::vector<Team> teams_collect(const Workspace& workspace, const std::vector<int>& chosen) {
    const RecordTable& data = workspace.data();
    std::vector<Team> teams;
    // This goes through all active lessons, not just the chosen ones, so that a team's block can
    // list every lesson it shares.
    for (const int lesson : active_heads(workspace, ElementKind::lesson)) {
        const KeyList teachers = lesson_elements_collect(data, ElementKind::teacher, lesson);
        // A lesson without periods, or with fewer than two teachers, couples nobody.
        if (data[lesson].number(lesson_head::periods) == 0 || teachers.key_list_count() < 2)
            continue;
        const auto team = std::find_if(teams.begin(), teams.end(), [&](const Team& known) {
            return key_lists_equal(known.teachers, teachers);
        });
        if (team == teams.end())
            teams.push_back({teachers, {lesson}});
        else
            team->lessons.push_back(lesson);
    }
    // One chosen lesson keeps the whole team: with lessons 3 and 8, of which 8 is chosen, both are
    // printed. Teams are dropped before any label is made, so the printed numbers have no gaps.
    std::erase_if(teams, [&](const Team& team) {
        return std::none_of(team.lessons.begin(), team.lessons.end(), [&](int lesson) {
            // The binary search relies on the chosen lessons being in ascending order.
            return std::binary_search(chosen.begin(), chosen.end(), lesson);
        });
    });
    return teams;
}

int day_column(int day) {
    return first_day_column + (day - 1) * day_step;
}

// Labels count from 1, so index 0 gives *1. The width is at least three, and team 1000 gets four
// places instead of losing a digit.
std::string team_label(int index) {
    return '*' + number_left_format(index + 1,
                                    std::max(number_width, length_of(std::to_string(index + 1))));
}

void free_days_put(const Workspace& workspace, PrintLine& line, std::string_view key) {
    line.put(printed_key_column, printed_key(workspace, key));
    const int teacher = workspace.data().element_find(ElementKind::teacher, key);
    // A key without a teacher record still gets its line, with no days beside it.
    if (teacher == no_record)
        return;
    // Only negative weights for the whole day are shown; a day with a zero or positive weight
    // stays blank.
    const TimeRequests requests = time_requests_load(workspace, teacher);
    for (int day = 1; day <= requests.days(); ++day)
        if (const int weight = requests.weight(day, DayPart::whole_day); weight < 0)
            line.put(day_column(day), request_weight_text(weight));
}

void team_print(Workspace& workspace, const Team& team, int index) {
    PrintDriver& printer = workspace.printer();
    PrintLine heading;
    // A block that finds fewer than eight lines left starts on a new page; otherwise one line
    // separates it from the block before.
    heading.carriage_set(printer.lines_left() < lines_for_block ? carriage::new_page
                                                                : carriage::skip_one);
    heading.put(printed_key_column, team_label(index));
    for (int day = 1; day <= workspace.settings().days; ++day)
        heading.put(day_column(day), weekday_abbreviation(workspace.console(), day));
    printer.print_line_emit(heading.put(
        lessons_column, workspace.console().message_line(request_msg::coupling_lessons_heading)));

    const int lesson_count = static_cast<int>(team.lessons.size());
    // Teachers and lessons run side by side as two independent lists. Three teachers and five
    // lessons give five rows, the last two with a lesson alone.
    for (int row = 0; row < std::max(team.teachers.key_list_count(), lesson_count); ++row) {
        PrintLine line;
        if (row < team.teachers.key_list_count())
            free_days_put(workspace, line, team.teachers.key_list_entry(row));
        if (row < lesson_count) {
            const DataRecord& lesson = workspace.data()[team.lessons[row]];
            // Cutting and padding the number to four places keeps the colons below each other.
            line.put(lessons_column,
                     padded(lesson.text(lesson_head::number).substr(0, lesson_number_width),
                            lesson_number_width)
                         .append(":")
                         .append(lesson.text(lesson_head::periods)));
        }
        printer.print_line_emit(line);
    }
}

/// A teacher's key and the numbers of the teams, over as many lines as they take.
void memberships_print(Workspace& workspace, std::string_view key, const std::vector<Team>& teams) {
    PrintDriver& printer = workspace.printer();
    PrintLine line = PrintLine().put(printed_key_column, printed_key(workspace, key));
    std::string labels;
    for (int index = 0; index < std::ssize(teams); ++index) {
        if (!teams[index].teachers.contains(key))
            continue;
        const std::string label{trimmed_right(team_label(index))};
        if (!labels.empty())
            labels += ", ";
        // The separator is already in labels here, so a full line ends with a comma and the next
        // one starts with the label that did not fit.
        if (first_day_column + length_of(labels + label) > printer.line_width()) {
            printer.print_line_emit(line.put(first_day_column, labels));
            // The fresh line has no key, so the teacher's key stands on the first line only.
            line = {};
            labels.clear();
        }
        labels += label;
    }
    // This prints the last labels, and also the bare key of a teacher who is in no team.
    printer.print_line_emit(line.put(first_day_column, labels));
}

}  // namespace

void coupling_time_requests_print(Workspace& workspace) {
    const auto lessons =
        request_printout_start(workspace, ElementKind::lesson, request_msg::couplings_title);
    if (!lessons)
        return;

    PrintDriver& printer = workspace.printer();
    const std::vector<Team> teams = teams_collect(workspace, *lessons);
    for (int index = 0; index < std::ssize(teams) && !printer.stopped(); ++index)
        team_print(workspace, teams[index], index);

    printer.print_line_emit(PrintLine()
                                .carriage_set(carriage::new_page)
                                .put(printed_key_column, workspace.console().message_line(
                                                             request_msg::teacher_teams_heading)));
    for (const int teacher : active_heads(workspace, ElementKind::teacher))
        memberships_print(workspace, workspace.data()[teacher].text(entity_head::key), teams);
    printer.print_line_emit({});
    printer.print_close();
}

}  // namespace kadro::records
