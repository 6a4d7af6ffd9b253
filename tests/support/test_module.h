// A module with no program of its own, for tests of the code that modules share.
#pragma once

#include "framework/console.h"
#include "framework/program/program.h"
#include "support/scripted_user.h"

namespace kadro {

/// Has the common texts, the print pop-ups, and a few texts and menus of its own: see the source.
extern const ModuleIdentity test_module;

/// Runs a body as a module whose first command has been taken, so that inputs wait for the user.
ScriptedUser& console_start(ScriptedUser& user, std::function<void(Console&)> body,
                            const ModuleIdentity& identity = test_module);

}  // namespace kadro
