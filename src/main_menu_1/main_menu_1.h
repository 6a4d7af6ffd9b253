// Main menu I: the module in which a school is entered and from which it goes to the optimiser.
#pragma once

#include "framework/program/module_identity.h"

namespace kadro {
class Platform;
}

namespace kadro::main_menu_1 {

extern const ModuleIdentity identity;

/// Runs the module, and gives the code of the one that is to follow.
int menu1_main(Platform& platform);

}  // namespace kadro::main_menu_1
