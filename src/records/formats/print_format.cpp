/*
 * Builds the records of a new print-format file: first one record for each period, then nine
 * formats of seven records, each beginning with its F0 head. Fixed lines supply the text, and
 * DefaultWeek supplies the range and the line length. The order counts, since the period times
 * editor expects period 1 at position 0 and the rest behind it.
 */
#include "records/formats/print_format.h"

#include <algorithm>
#include <array>
#include <string>

#include "data_format/week_days.h"

namespace kadro::records {
namespace {

constexpr int default_format_count = 9;
constexpr Field number_in_period_times{.column = 3, .width = 2};
constexpr Field number_in_name{.column = 6, .width = 2};

/// Two class timetables a page, the subject in each cell. The range and the line length follow
/// the school's week.
constexpr std::string_view default_head = "F00101K002";
constexpr std::string_view default_name = "F1DRU01";
constexpr std::string_view default_cell = "F2050103-03|00";
constexpr std::string_view default_range = "F3";
constexpr std::string_view default_options = "F4   060";
constexpr std::array<std::string_view, 2> default_fields{"F7NORM1", "P1F15101"};

/// What the width check gives for a cell of five columns, and three to spare, as the printers
/// of both products need for their outer lines: 40 for five days.
constexpr int label_columns = 7;
// Five columns and the one that the width check adds to a cell.
constexpr int cell_columns = 6;
constexpr int spare_columns = 3;

DataRecord range_of(const DefaultWeek& week) {
    const int days = std::clamp(week.days, 1, max_week_days);
    const int first = week.first_period_number;
    // Periods are stored as the user numbers them: 6 periods counted from 0 run from 0 to 5. The
    // clamps leave at least one day and one period, so the range is not empty.
    const int last = first + std::clamp(week.periods_per_day, 1, max_day_periods) - 1;
    DataRecord range{std::string(default_range)};
    range.set_number(format_range::first_day, 1)
        .set_number(format_range::first_period, first)
        .set_number(format_range::last_day, days)
        .set_number(format_range::last_period, last)
        .set_number(format_range::first_daily_period, first)
        .set_number(format_range::last_daily_period, last);
    return range;
}

DataRecord options_of(const DefaultWeek& week) {
    // Limited as in range_of, so that length and range cover the same days: 4 days give 7 + 6 * 4
    // + 3 = 34.
    const int days = std::clamp(week.days, 1, max_week_days);
    DataRecord options{std::string(default_options)};
    return options.set_number(format_options::line_length,
                              label_columns + cell_columns * days + spare_columns);
}

}  // namespace

DataRecord period_times_record(int period) {
    // `period` must lie in 1 to max_day_periods, as it indexes the codes. The braces make a string
    // of two characters; parentheses would take the first for a count.
    return DataRecord(std::string{period_times::letter, period_times::period_codes[period - 1]});
}

std::vector<DataRecord> print_formats_default_create(const DefaultWeek& week) {
    std::vector<DataRecord> records;
    for (int period = 1; period <= max_day_periods; ++period)
        records.push_back(
            period_times_record(period).set_number_blanked(number_in_period_times, period));
    for (int number = 1; number <= default_format_count; ++number) {
        records.emplace_back(default_head).set_number(format_head::number, number);
        records.emplace_back(default_name).set_number_blanked(number_in_name, number);
        records.emplace_back(default_cell);
        records.push_back(range_of(week));
        records.push_back(options_of(week));
        for (const std::string_view line : default_fields)
            records.emplace_back(line);
    }
    return records;
}

}  // namespace kadro::records
