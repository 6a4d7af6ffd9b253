// Prints the stored timetables by a print format.
#pragma once

#include "allocation/printing/timetable_format.h"

namespace kadro::allocation {

/// Asks for the print day, the range of elements and the destination.
void timetables_print(records::Workspace& workspace, const TimetableFormat& format);

/// The timetable of the element with this head, within a print that is under way.
void timetable_print(records::Workspace& workspace, const TimetableFormat& format, int element,
                     int print_day);

/// True when the format prints every day and period that holds lessons, or when the user, told
/// which it leaves out, wants it printed all the same.
[[nodiscard]] bool whole_week_accepted(records::Workspace& workspace,
                                       const TimetableFormat& format);

/// Asks for the destination and sends a format's control sequence, which may change the size of
/// the page, before the print starts. False when the user gives up.
[[nodiscard]] bool format_print_start(records::Workspace& workspace, std::string_view sequence);

}  // namespace kadro::allocation
