/*
 * Prints the time requests of a chosen range of elements as short texts. menu1_request_list_print
 * handles the dialogue, the paging and the printer, while menu1_request_print_lines builds the
 * lines of one element. The latter goes through the slots of the element's request records, has
 * SlotText put each into words, and places the text in a column that depends on the kind of
 * request. The element's own data stands on the first of its lines.
 */
#include "main_menu_1/requests/request_list.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/entry/entity_goto.h"
#include "records/entry/key_bars.h"
#include "records/entry/messages.h"
#include "records/fields/day_part_letter.h"
#include "records/requests/time_requests.h"
#include "records/workspace.h"

#include <utility>

namespace kadro::main_menu_1 {
namespace {

using records::RecordTable;
using records::Workspace;

namespace msg {
constexpr int every_day = 307;
constexpr int column_titles = 7888;
}  // namespace msg

constexpr int line_width = 80;
/// An element does not begin on the last lines of a page.
constexpr int lines_for_element = 10;
constexpr CellPosition progress_place{17, 35};

namespace column {
// Lessons use periods, school_class, teacher and subject after the key, other elements use name;
// the two sets may overlap because a line holds one or the other. A range of periods takes 3 + 2 +
// 2 + 1 + 2 + 2 = 12 characters and so fits between columns 30 and 46.
constexpr int key = 1;
constexpr int name = 8;
constexpr int periods = 7;
constexpr int school_class = 11;
constexpr int teacher = 17;
constexpr int subject = 23;
constexpr int first_periods = 30;
constexpr int second_periods = 46;
constexpr int day_parts = 65;
}  // namespace column

/// One slot of a request line in words.
class SlotText {
public:
    // Keeps references to the workspace and the record, so both must outlive the object.
    SlotText(const Workspace& workspace, const DataRecord& line, int slot)
        : workspace_(workspace), line_(line), slot_(slot) {}

    bool is(char kind) const { return at(request_line::kind) == kind; }

    /// "-3:SG 1-   4"
    std::string periods() const {
        std::string text = weight(request_line::weight) + day(request_line::day) +
                           period(period_request::first_period);
        // A second period of zero means that the request covers a single period, and the text ends
        // after the first.
        if (number(period_request::second_period) > 0) {
            text += at(period_request::range_mark) + day(period_request::second_day) +
                    period(period_request::second_period);
        }
        return text;
    }

    /// "-2:SEM -3: 2T"
    std::string day_parts() const {
        std::string text = part_request(request_line::weight, request_line::day,
                                        day_part_request::count, day_part_request::part);
        // A slot can hold two requests for parts of days; a blank weight means that there is no
        // second one.
        if (at(day_part_request::second_weight) != ' ') {
            text +=
                ' ' + part_request(day_part_request::second_weight, day_part_request::second_day,
                                   day_part_request::second_count, day_part_request::second_part);
        }
        return text;
    }

private:
    char at(Field field) const { return line_.character(request_line::in_slot(field, slot_)); }
    int number(Field field) const { return line_.number(request_line::in_slot(field, slot_)); }

    std::string weight(Field field) const {
        return records::request_weight_text(request_weight_decode(at(field))) + ':';
    }

    // Anything that is neither the mark for every day nor a weekday number becomes two blanks.
    // This keeps the width when the second day of a range is left out, as in "-3:SG 1-   4".
    std::string day(Field field) const {
        Console& console = workspace_.console();
        if (at(field) == request_line::every_day)
            return padded(console.message_line(msg::every_day), 2);
        const int weekday = number(field);
        return weekday >= 1 && weekday <= max_week_days ? weekday_abbreviation(console, weekday)
                                                        : "  ";
    }

    // Periods are stored in the program's own numbering and turned here into the numbers that the
    // school uses.
    std::string period(Field field) const {
        return decimal_format_blanked(workspace_.settings().period_shown(number(field)), 2);
    }

    // A request not tied to a day shows its count where the weekday would stand: weight -3, count
    // 2 and the letter T give "-3: 2T", while a fixed day gives "-2:SEM". Both forms have the same
    // width, so the texts line up.
    std::string part_request(Field weight_code, Field day_code, Field count, Field part) const {
        const bool counted = at(day_code) == request_line::any_day;
        return weight(weight_code) + (counted ? std::string{' ', at(count)} : day(day_code)) +
               records::day_part_letter(workspace_.console(), DayPart{at(part)});
    }

    const Workspace& workspace_;
    const DataRecord& line_;
    int slot_;
};

// A lesson has no name to print, so its number and periods come from the head, and class, teacher
// and subject from a single lesson line. Further lines of the lesson are not shown.
std::string element_line(const RecordTable& data, int element) {
    const DataRecord& head = data[element];
    std::string line(line_width, ' ');
    if (!head.is(lesson_head::code)) {
        text_place(line, column::key, head.text(entity_head::key));
        text_place(line, column::name, head.text(entity_head::name));
        return line;
    }
    const DataRecord& first_line = data.entity_record(element, lesson_line::code);
    text_place(line, column::key, head.text(lesson_head::number));
    text_place(line, column::periods, head.text(lesson_head::periods));
    text_place(line, column::school_class, first_line.text(lesson_line::school_class));
    text_place(line, column::teacher, first_line.text(lesson_line::teacher));
    text_place(line, column::subject, first_line.text(lesson_line::subject));
    return line;
}

}  // namespace

std::vector<std::string> menu1_request_print_lines(const Workspace& workspace, int element) {
    std::vector<std::string> lines;
    // Adds a line when a text needs it, so an element without requests yields none. The line asked
    // for is at most one past the end, because both columns fill from the top without gaps; a
    // caller that skipped a line would index beyond the vector.
    const auto place = [&](std::size_t line, int column, const std::string& text) {
        if (line == lines.size()) {
            lines.push_back(line == 0 ? element_line(workspace.data(), element)
                                      : std::string(line_width, ' '));
        }
        text_place(lines[line], column, text);
    };
    // The two counters run separately, so requests for periods and for parts of days fill their
    // columns side by side, whatever their order in the records.
    std::size_t period_texts = 0;
    std::size_t part_texts = 0;
    for (const DataRecord& record : workspace.data().entity(element)) {
        // The test of the record's type sits in the loop condition, so other records of the
        // element are passed over at once.
        for (int slot = 0; record.is(request_line::code) && slot < request_line::slot_count;
             ++slot) {
            const SlotText text(workspace, record, slot);
            if (text.is(day_part_request::kind)) {
                place(part_texts++, column::day_parts, text.day_parts());
            } else if (text.is(period_request::kind)) {
                // Period requests stand two to a line.
                constexpr std::size_t periods_per_line = 2;
                const bool second = period_texts % periods_per_line == 1;
                place(period_texts++ / periods_per_line,
                      second ? column::second_periods : column::first_periods, text.periods());
            }
        }
    }
    return lines;
}

// The range is asked for before the print is started, so giving up at either step leaves nothing
// to close.
void menu1_request_list_print(Workspace& workspace, ElementKind kind) {
    PrintDriver& printer = workspace.printer();
    workspace.console().key_bar().function_key_bar_show({records::entry_msg::range_bar},
                                                        records::help_key_functions());
    const std::optional range = records::range_select(workspace.console(), workspace.data(), kind);
    if (!range || !print_start(printer, {.heading_text = msg::column_titles}))
        return;
    printer.line_width_set(line_width);
    const RecordTable& data = workspace.data();
    for (const int element : data.heads(kind)) {
        // After a stop the remaining elements are skipped rather than the function left, so that
        // the print is still closed below.
        if (printer.stopped() || !range->holds(data, element))
            continue;
        workspace.console().window_text_show(data[element].text(data.key_field(kind)),
                                             progress_place.row, progress_place.column);
        // Decided once per element, before its first line. The exchange uses the flag up on that
        // line, so the others follow normally, and an element without requests causes no page
        // change.
        bool new_page = printer.lines_left() < lines_for_element;
        for (const std::string& text : menu1_request_print_lines(workspace, element)) {
            const char control =
                std::exchange(new_page, false) ? carriage::new_page : carriage::next_line;
            printer.print_line_emit(PrintLine().carriage_set(control).put(1, text));
        }
    }
    printer.print_line_emit(PrintLine());
    printer.print_close();
}

}  // namespace kadro::main_menu_1
