// The screen on which the user chooses the formats and the timetables to print.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Prints as often as the user asks for it, until the form is left with Escape.
void formats_print_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
