// The lesson summary as a list: for each element a heading, its lines, and their sums.
#pragma once

#include "allocation/printing/timetable_format.h"
#include "allocation/summaries/summary.h"

namespace kadro::allocation {

/// Into a print that has been started. With a timetable format, each element's timetable follows
/// its lines.
void summary_list_print(const Summary& summary, const std::optional<TimetableFormat>& timetables);

}  // namespace kadro::allocation
