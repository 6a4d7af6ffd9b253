// Runs once whatever a module offers: every menu item, and every function key of every screen.
#pragma once

#include "support/school_builder.h"
#include "support/scripted_user.h"

namespace kadro {

struct SweepResult {
    /// The way to each thing that was run: "Elaboração > Grelha semanal / F2".
    std::vector<std::string> ways;
    /// The ways that led to a missing text, an internal diagnostic or an exception, and what it
    /// was.
    std::vector<ScreenText> failures;
    /// The steps that changed nothing that the user sees or keeps (texts, colours, cursor, menus,
    /// buttons, files, printouts, dialogs, sounds), each with the step before it that was not
    /// Enter: "Turmas / Inserir ...".
    std::vector<std::string> idle_steps;
};

using ModuleMain = int (*)(Platform&);

/// The module starts anew on the school for each thing to run. Its questions are answered with yes
/// and its forms with Enter, and what is offered on the way is run in its turn. Under the
/// sanitizers, where that takes minutes, only the first menu bar is swept unless KADRO_WHOLE_SWEEP
/// is set.
SweepResult menus_sweep(ModuleMain module, const SchoolBuilder& school);
/// The same on the example school.
SweepResult example_menus_sweep(ModuleMain module);

/// Throws a ScriptFailure when the screen shows the notice of an internal error.
void diagnostics_check(ScriptedUser& user);

}  // namespace kadro
