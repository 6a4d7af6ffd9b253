// The print formats that give lists instead of timetables. Each prints all the elements of its job.
#pragma once

#include "timetable_screens/printing/formats/format_job.h"

namespace kadro::timetable_screens {

/// How much of its time each element is in use, and the totals.
void occupancy_list_print(const FormatJob& job);
/// The same counts as comma-separated lines, without headings. `opens_print` when nothing has been
/// printed before them.
void export_lines_print(const FormatJob& job, bool opens_print);
/// For each period, the elements that are free in it.
void free_periods_print(const FormatJob& job);
/// For each element, when it meets which teacher or class in which subject.
void subject_timetable_print(const FormatJob& job);

}  // namespace kadro::timetable_screens
