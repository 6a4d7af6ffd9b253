// The ways out of main menu II.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Serves the commands 500 to 519; for one that does not say where to go, the leave menu asks.
/// Returns when the user stays or the data could not be saved, with a screen's command pending.
void module_exit_command(Workbench& workbench, int leave_command);

/// Asks whether to end without saving, and returns only on "no".
void end_without_saving_ask(Workbench& workbench);

}  // namespace kadro::timetable_screens
