// Vardin, the allocation module: teachers for the lessons, and supervision for the breaks.
#pragma once

#include "framework/program/module_identity.h"

namespace kadro {
class Platform;
}

namespace kadro::allocation {

extern const ModuleIdentity identity;

/// Runs the module, and gives the code of the one that is to follow.
int allocation_main(Platform& platform);

}  // namespace kadro::allocation
