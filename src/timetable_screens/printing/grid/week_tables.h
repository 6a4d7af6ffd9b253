// The printed timetables that run down through the periods of the week. Each prints all the
// elements of its job.
#pragma once

#include "timetable_screens/printing/formats/format_job.h"

namespace kadro::timetable_screens {

/// For each element: a row for each period of the week, a column for each of the chosen weeks.
void week_columns_print(const FormatJob& job);
/// A row for each period of the week, and as many elements side by side as the line holds.
void element_columns_print(const FormatJob& job);

}  // namespace kadro::timetable_screens
