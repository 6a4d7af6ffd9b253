/*
 * Prints time requests as week grids, one block of lines for each element. `GridLines` lays out
 * the key, the bars and the days, while the print functions pass callbacks that supply the text of
 * each cell, so headings and rows line up. Both public functions get their elements from
 * `request_printout_start`, print a heading and rows, and finish with `print_close`. Along the way
 * the period grids leave the requests printed last in the workspace's `request_memory`, which the
 * request editor shares.
 */
#include <functional>
#include <map>

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/fields/day_part_letter.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/element_requests.h"
#include "records/requests/messages.h"
#include "records/requests/request_printout.h"
#include "records/requests/request_prints.h"
#include "records/week/period_digits.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

// Each is a single `char`, so the length of a composed string is also its printed width.
constexpr char bar = U'│'_cp;
constexpr char rule = U'─'_cp;
constexpr int bar_column = 10;

/// A heading wants this much of the page below it, and an element this much.
constexpr int lines_for_heading = 15;
// Smaller than `lines_for_heading`, so a heading repeated for want of room finds too few lines as
// well and goes to a new page.
constexpr int lines_for_element = 4;

constexpr int part_column_width = 3;
constexpr int counts_gap = 2;
constexpr int counts_rule_length = 22;
constexpr int counts_per_line = 4;
constexpr int counts_heading_line = 2;

/// Composes the lines of a week grid: a key, and behind a bar the days one after the other.
class GridLines {
public:
    using DayText = std::function<std::string(int day)>;
    using PeriodCharacter = std::function<char(int day, int period)>;

    explicit GridLines(const Workspace& workspace) : workspace_(workspace) {}

    // The key has columns 3 to 9, the opening bar stands in column 10 and the first day begins in
    // column 11. `text_of` must give the same width for every day, or the rows drift away from the
    // heading.
    PrintLine days(std::string_view key, const DayText& text_of) const {
        std::string grid{bar};
        for (int day = 1; day <= workspace_.settings().days; ++day)
            grid += text_of(day);
        return PrintLine()
            .put(printed_key_column, printed_key(workspace_, key))
            .put(bar_column, grid);
    }

    // A day takes its periods plus three bars: one before the afternoon and two at its end. With 8
    // periods that is 11 columns, which `period_heading_print` matches with names 9 wide closed by
    // two bars.
    PrintLine periods(std::string_view key, const PeriodCharacter& character_of) const {
        return days(key, [&](int day) {
            std::string text;
            for (int period = 1; period <= workspace_.settings().periods_per_day; ++period)
                text += character_of(day, period);
            const int afternoon =
                workspace_.week_grid().day_part_period(Bound::first, DayPart::afternoon, day);
            // If the afternoon starts with period 7, the bar goes in at index 6, behind the sixth
            // period. On a day without an afternoon it goes to the end, which keeps the width
            // equal. The `min` keeps the index within the text, as `insert` throws beyond it.
            text.insert(afternoon > 0 ? std::min(afternoon - 1, length_of(text)) : text.size(), 1,
                        bar);
            return text + bar + bar;
        });
    }

    // Two parts of 3 columns and a bar make 7 columns a day, the width that
    // `day_part_heading_print` gives the day names.
    PrintLine halves(std::string_view key,
                     const std::function<std::string(int, DayPart)>& text_of) const {
        return days(key, [&](int day) {
            return padded(text_of(day, DayPart::morning), part_column_width) +
                   padded(text_of(day, DayPart::afternoon), part_column_width) + bar;
        });
    }

    /// The abbreviations of the days over columns of that width, each closed by `end`.
    PrintLine day_names(int width, std::string_view end) const {
        return days("", [&](int day) {
            return padded(weekday_abbreviation(workspace_.console(), day), width).append(end);
        });
    }

private:
    const Workspace& workspace_;
};

// `first` is taken by value because its carriage control is set here, depending on the room left
// on the page.
void heading_emit(PrintDriver& printer, PrintLine first, const PrintLine& second, int rule_length) {
    const bool page_full = printer.lines_left() < lines_for_heading;
    printer.print_line_emit(
        first.carriage_set(page_full ? carriage::new_page : carriage::skip_one));
    printer.print_line_emit(second);
    printer.print_line_emit(PrintLine().put(1, std::string(rule_length, rule)));
}

void period_heading_print(Workspace& workspace, std::string_view key) {
    const GridLines lines(workspace);
    const PrintLine digits = lines.periods(
        key, [&](int, int period) { return period_units_digit(workspace.settings(), period); });
    heading_emit(workspace.printer(),
                 lines.day_names(workspace.settings().periods_per_day + 1, std::string(2, bar)),
                 digits, length_of(digits.printed()));
}

// Each element takes two lines, so that a period needs just one column: the first character of the
// weight stands above the last, and -3 prints as "-" over "3".
void period_requests_print(Workspace& workspace, std::string_view key,
                           const TimeRequests& requests) {
    const auto weight_text = [&](int day, int period) {
        // A negative weight of the day part hides the period's own: -3 for the afternoon prints as
        // -3 even where the period has +2.
        const int of_part = negative_part_weight(requests, workspace.week_grid(), day, period);
        return request_weight_text(of_part < 0 ? of_part : requests.weight(day, period));
    };
    const GridLines lines(workspace);
    workspace.printer().print_line_emit(
        lines.periods(key, [&](int day, int period) { return weight_text(day, period).front(); }));
    workspace.printer().print_line_emit(
        lines.periods("", [&](int day, int period) { return weight_text(day, period).back(); }));
}

void day_part_heading_print(Workspace& workspace) {
    Console& console = workspace.console();
    const GridLines lines(workspace);
    PrintLine letters = lines.halves("", [&](int, DayPart part) {
        return std::string{' ', day_part_letter(console, part)};
    });
    // Measured before the label of the counts is added, which would lengthen the line. With 5 days
    // the grid ends in column 10 + 5 * 7 = 45 and the counts start in column 48, as
    // `day_part_requests_print` works out again for its rows.
    const int grid_width = length_of(letters.printed());
    letters.put(grid_width + counts_gap + 1,
                console.message_line(request_msg::count_label, {}, counts_heading_line));
    heading_emit(workspace.printer(), lines.day_names(2 * part_column_width, {&bar, 1}), letters,
                 grid_width + counts_rule_length);
}

/// "-3:2T, -1:1D", in as many lines as that takes; at least one.
std::vector<std::string> count_lines(Console& console, const TimeRequests& requests) {
    // Starts with one empty line because the caller prints the grid together with the first line
    // of counts; an empty list would lose the element's row.
    std::vector<std::string> lines(1);
    int groups = 0;
    for (int weight = forbidden_weight; weight < 0; ++weight) {
        for (const DayPart part : day_parts) {
            const int count = requests.count(weight, part);
            if (count == 0)
                continue;
            // The comma is added before the line is changed, so a full line ends with one. The
            // fifth group opens the second line.
            if (groups > 0)
                lines.back() += ", ";
            if (groups > 0 && groups % counts_per_line == 0)
                lines.emplace_back();
            lines.back() += request_weight_text(weight) + ':' + std::to_string(count) +
                            day_part_letter(console, part);
            ++groups;
        }
    }
    return lines;
}

void day_part_requests_print(Workspace& workspace, std::string_view key,
                             const TimeRequests& requests) {
    const GridLines lines(workspace);
    PrintLine line = lines.halves(key, [&](int day, DayPart part) {
        // A request for the whole day takes the place of both halves, so its weight appears in
        // each of the two columns.
        const int whole_day = requests.weight(day, DayPart::whole_day);
        return request_weight_text(whole_day != 0 ? whole_day : requests.weight(day, part));
    });
    const int counts_column = length_of(line.printed()) + counts_gap + 1;
    for (const std::string& counts : count_lines(workspace.console(), requests)) {
        workspace.printer().print_line_emit(line.put(counts_column, counts));
        // Further lines of counts repeat only the bars, without key or weights.
        line = lines.halves("", [](int, DayPart) { return std::string(); });
    }
}

int title_of(RequestGrid grid) {
    if (grid == RequestGrid::breaks)
        return request_msg::breaks_title;
    return grid == RequestGrid::periods ? request_msg::periods_title : request_msg::day_parts_title;
}

// Collects the teachers by way of the active lessons, so an excluded lesson links no teacher to a
// class. The keys are padded to `key_width`, and a look-up has to use the same form.
std::map<std::string, KeyList, std::less<>> teachers_by_class(const Workspace& workspace) {
    std::map<std::string, KeyList, std::less<>> teachers;
    for (const int lesson : active_heads(workspace, ElementKind::lesson)) {
        const RecordTable& data = workspace.data();
        const KeyList of_lesson = lesson_elements_collect(data, ElementKind::teacher, lesson);
        for (const std::string& key :
             lesson_elements_collect(data, ElementKind::school_class, lesson))
            for (const std::string& teacher : of_lesson)
                teachers[padded(key, key_width)].key_list_add(teacher);
    }
    return teachers;
}

void unwanted_periods_print(Workspace& workspace, int teacher) {
    const TimeRequests requests = time_requests_load(workspace, teacher);
    workspace.printer().print_line_emit(GridLines(workspace).periods(
        workspace.data()[teacher].text(entity_head::key), [&](int day, int period) {
            // Negative weights of the period or of its day part are marked alike, however strong
            // they are. Positive wishes stay blank.
            const bool unwanted =
                requests.weight(day, period) < 0 ||
                negative_part_weight(requests, workspace.week_grid(), day, period) < 0;
            return unwanted ? 'X' : ' ';
        }));
}

}  // namespace

void time_requests_grid_print(Workspace& workspace, ElementKind kind, RequestGrid grid) {
    const auto elements = request_printout_start(workspace, kind, title_of(grid));
    // No print was started in this case, so there is none to close.
    if (!elements)
        return;

    PrintDriver& printer = workspace.printer();
    const bool by_parts = grid == RequestGrid::day_parts;
    const auto heading_print = [&] {
        by_parts ? day_part_heading_print(workspace) : period_heading_print(workspace, "");
    };
    heading_print();
    for (const int element : *elements) {
        if (printer.stopped())
            break;
        // With 3 lines left, for example, the heading is printed again and, needing 15, opens a
        // new page.
        if (printer.lines_left() < lines_for_element)
            heading_print();
        const RequestLines lines =
            grid == RequestGrid::breaks ? RequestLines::breaks : RequestLines::lessons;
        const TimeRequests requests = time_requests_load(workspace, element, lines);
        const std::string_view key =
            workspace.data()[element].text(workspace.data().key_field(kind));
        (by_parts ? day_part_requests_print : period_requests_print)(workspace, key, requests);
        // A grid of periods printed last, of lessons or of breaks, is the one that F5 of the
        // request editor copies, kept in the form of lesson requests as the editor keeps it.
        if (!by_parts)
            workspace.request_memory().lines = requests.lines(RequestLines::lessons);
    }
    printer.print_close();
}

void class_teachers_time_requests_print(Workspace& workspace) {
    const auto classes = request_printout_start(workspace, ElementKind::school_class,
                                                request_msg::class_teachers_title);
    if (!classes)
        return;

    const RecordTable& data = workspace.data();
    // Has to follow `request_printout_start`, which rebuilds the flags that `active_heads` reads.
    // It is not const because `teachers_of[key]` adds an empty list for a class without lessons.
    auto teachers_of = teachers_by_class(workspace);
    const std::vector<int> teachers = active_heads(workspace, ElementKind::teacher);
    for (const int school_class : *classes) {
        if (workspace.printer().stopped())
            break;
        const std::string key{data[school_class].text(entity_head::key)};
        period_heading_print(workspace, key);
        workspace.request_memory().lines =
            time_requests_load(workspace, school_class).lines(RequestLines::lessons);
        // Runs over all active teachers and not over the class's list, so the rows follow the
        // order of the records.
        for (const int teacher : teachers)
            if (teachers_of[key].contains(data[teacher].text(entity_head::key)))
                unwanted_periods_print(workspace, teacher);
    }
    workspace.printer().print_close();
}

}  // namespace kadro::records
