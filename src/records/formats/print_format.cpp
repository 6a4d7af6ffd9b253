#include "records/formats/print_format.h"

#include <array>
#include <string>

#include "data_format/week_days.h"

namespace kadro::records {
namespace {

constexpr int default_format_count = 9;
constexpr Field number_in_period_times{.column = 3, .width = 2};
constexpr Field number_in_name{.column = 6, .width = 2};

/// Two class timetables a page, periods 1 to 6 from Monday to Friday, the subject in each cell.
constexpr std::string_view default_head = "F00101K002";
constexpr std::string_view default_name = "F1DRU01";
constexpr std::array<std::string_view, 5> default_settings{"F2050103-03|00", "F31015060106",
                                                           "F4040060", "F7NORM1", "P1F15101"};

}  // namespace

DataRecord period_times_record(int period) {
    return DataRecord(std::string{period_times::letter, period_times::period_codes[period - 1]});
}

std::vector<DataRecord> print_formats_default_create() {
    std::vector<DataRecord> records;
    for (int period = 1; period <= max_day_periods; ++period)
        records.push_back(
            period_times_record(period).set_number_blanked(number_in_period_times, period));
    for (int number = 1; number <= default_format_count; ++number) {
        records.emplace_back(default_head).set_number(format_head::number, number);
        records.emplace_back(default_name).set_number_blanked(number_in_name, number);
        for (const std::string_view line : default_settings)
            records.emplace_back(line);
    }
    return records;
}

}  // namespace kadro::records
