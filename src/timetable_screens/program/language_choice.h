// The choice of the language that the data file is marked with.
#pragma once

#include "timetable_screens/program/vertical_list.h"

namespace kadro::timetable_screens {

/// The letter of a language's command. A capital letter stands for itself, anything else for a
/// blank.
char language_letter_from_command(int language_command);

/// Shows the notice about languages, and then the list if it has entries.
void language_pick_list_run(Workbench& workbench, std::span<const ListEntry> languages);

}  // namespace kadro::timetable_screens
