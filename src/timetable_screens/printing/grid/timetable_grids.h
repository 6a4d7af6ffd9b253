// The printed timetables that have days or periods for columns. Each prints all the elements of its
// job.
#pragma once

#include "timetable_screens/printing/formats/format_job.h"

namespace kadro::timetable_screens {

/// A timetable for each element: a row for each period of the day, a column for each day.
void period_rows_print(const FormatJob& job);
/// A timetable for each element: a row for each day, a column for each period of the day.
void day_rows_print(const FormatJob& job);
/// One table: a row for each element, a column for each period of the week.
void element_rows_print(const FormatJob& job);

}  // namespace kadro::timetable_screens
