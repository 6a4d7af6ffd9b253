// "Diagnóstico / estatística": the lists from which the user picks diagnoses and statistics.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Runs the chosen command, and every further one of the diagnosis menu. Escape leads up through
/// the lists, and from the topmost to the view of timetables.
void diagnosis_menu_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
