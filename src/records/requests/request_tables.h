// The two tables in which the editor shows an element's requests, as lines of text.
#pragma once

#include <string>
#include <vector>

#include "records/requests/time_requests.h"

namespace kadro::records {

class Workspace;

inline constexpr int period_table_heading_lines = 2;

/// The period numbers, then a line for each day with two characters for each period.
std::vector<std::string> period_table(const Workspace& workspace, const TimeRequests& requests);

/// The letters of the parts, a line for each day, and three for the parts without a fixed day,
/// which are blank for an element that cannot have them.
std::vector<std::string> day_part_table(const Workspace& workspace, const TimeRequests& requests,
                                        bool with_counts);

}  // namespace kadro::records
