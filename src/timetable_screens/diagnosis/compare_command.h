// "Comparar horários": which timetables have changed since another data file was saved.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Asks for the file, compares, and goes on to the list of the changed classes.
void compare_command_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
