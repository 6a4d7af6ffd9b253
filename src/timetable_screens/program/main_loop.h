// Main menu II from its first load to its end.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Loads the standard data file, does what its start letter asks, and runs the user's commands.
/// Returns only when that file cannot be loaded and the user does not want to end.
void menu2_main_loop(Workbench& workbench);

}  // namespace kadro::timetable_screens
