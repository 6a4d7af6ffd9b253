// An element's requests for whole days, mornings and afternoons as the records that one line of the
// daily summary edits: T1 to T7 for the days, TU for the days that are not fixed.
#pragma once

#include "data_format/data_record.h"
#include "data_format/time_requests.h"

#include <array>
#include <span>
#include <vector>

namespace kadro::records {
class TimeRequests;
}

namespace kadro::main_menu_1 {

namespace day_row {
inline constexpr std::array<std::string_view, 7> day_codes{"T1", "T2", "T3", "T4",
                                                           "T5", "T6", "T7"};
inline constexpr std::string_view counts_code = "TU";

/// In the order of their columns.
inline constexpr std::array parts{DayPart::whole_day, DayPart::morning, DayPart::afternoon};
inline constexpr std::array counted_weights{-3, -2, -1};

/// Of a day's record: "+2", "-3", "X" or blank.
constexpr Field weight(std::size_t part) {
    return {.column = 3 + 2 * static_cast<int>(part), .width = 2};
}

/// Of TU.
constexpr Field count(std::size_t weight_index, std::size_t part) {
    return weight(part).shifted(6 * static_cast<int>(weight_index));
}
}  // namespace day_row

/// T1 to T7 and TU.
std::vector<DataRecord> menu1_day_rows_put(const records::TimeRequests& requests);

/// Takes the weights and counts from the records. The requests for single periods and for half
/// days, which the summary does not show, stay.
void menu1_day_rows_take(std::span<const DataRecord> rows, records::TimeRequests& requests);

}  // namespace kadro::main_menu_1
