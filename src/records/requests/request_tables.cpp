/*
 * Builds the period table and the day-part table of one element as lines of text, which the caller
 * gets back as a list of strings. Both begin with heading lines, then have a line for each day
 * with a label of 3 characters and cells of fixed width.
 */
#include "records/requests/request_tables.h"

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "records/fields/day_part_letter.h"
#include "records/requests/element_requests.h"
#include "records/week/period_digits.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int label_width = 3;
// Two characters wide, like the column headings.
constexpr std::string_view closed_period = " /";

std::string day_label(const Workspace& workspace, int day) {
    return padded(weekday_abbreviation(workspace.console(), day), label_width);
}

/// A line of the day-part table, with a cell of two characters for each part.
std::string day_part_line(std::string_view label, auto cell_of) {
    std::string line = padded(label, label_width);
    // With its blanks a cell takes four columns.
    for (const DayPart part : day_parts)
        line += ' ' + cell_of(part) + ' ';
    return line;
}

}  // namespace

std::vector<std::string> period_table(const Workspace& workspace, const TimeRequests& requests) {
    std::string tens(label_width, ' ');
    std::string units = tens;
    for (int period = 1; period <= requests.periods_per_day(); ++period) {
        const char digit = period_units_digit(workspace.settings(), period);
        // The tens appear only above a units digit of 0: periods 9, 10 and 11 show "9", "0" and
        // "1", with a "1" above the "0".
        tens += {' ', digit == '0' ? period_tens_digit(workspace.settings(), period) : ' '};
        units += {' ', digit};
    }

    std::vector<std::string> lines{tens, units};
    for (int day = 1; day <= requests.days(); ++day) {
        std::string& line = lines.emplace_back(day_label(workspace, day));
        for (int period = 1; period <= requests.periods_per_day(); ++period) {
            // Only a forbidden day part closes the period. A milder weight of the part is not
            // shown here, and the cell keeps the period's own weight.
            if (negative_part_weight(requests, workspace.week_grid(), day, period) ==
                forbidden_weight)
                line += closed_period;
            else
                line += request_weight_text(requests.weight(day, period));
        }
    }
    return lines;
}

std::vector<std::string> day_part_table(const Workspace& workspace, const TimeRequests& requests,
                                        bool with_counts) {
    std::vector<std::string> lines{day_part_line("", [&](DayPart part) {
        return std::string{' ', day_part_letter(workspace.console(), part)};
    })};
    for (int day = 1; day <= requests.days(); ++day)
        lines.push_back(day_part_line(day_label(workspace, day), [&](DayPart part) {
            const int weight = requests.weight(day, part);
            // An absolute request is shown like no request at all.
            return request_weight_text(weight == absolute_request_weight ? 0 : weight);
        }));
    // These lines are added even without counts, but blank, so the table has the same height
    // either way.
    for (int weight = forbidden_weight; weight < 0; ++weight)
        lines.push_back(
            day_part_line(with_counts ? request_weight_text(weight) : "", [&](DayPart part) {
                const int count = with_counts ? requests.count(weight, part) : 0;
                return count > 0 ? decimal_format_blanked(count, 2) : "  ";
            }));
    return lines;
}

}  // namespace kadro::records
