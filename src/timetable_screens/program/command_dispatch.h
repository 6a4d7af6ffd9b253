// Runs the command that the user chose from a menu.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Afterwards a command is pending: the user's next, or else that of the screen which was shown
/// last.
void menu2_command_run(Workbench& workbench, int chosen_command);

}  // namespace kadro::timetable_screens
