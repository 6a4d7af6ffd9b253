// Main menu II: the module in which a timetable is made, inspected, edited and printed.
#pragma once

#include "framework/program/module_identity.h"

namespace kadro {
class Platform;
}

namespace kadro::timetable_screens {

extern const ModuleIdentity main_menu_2_identity;

/// Runs the module to its end, and gives the code of the module that is to follow.
int menu2_window_main(Platform& platform);

}  // namespace kadro::timetable_screens
