/*
 * Maps a command to the module that comes next, asking by a popup menu if the command names none,
 * then hands over and ends. Leaving without saving takes a short way out before any checks.
 * Otherwise validation or the optimisation form can still call the exit off. The hand-over and
 * request are set before saving.
 */
#include "allocation/program/module_exit.h"

#include "allocation/commands.h"
#include "framework/console.h"
#include "records/entry/optimisation_form.h"
#include "records/module/hand_over.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

constexpr int end_for_main_menu_1 = 517;

std::optional<ModuleCode> destination_of(int id) {
    if (id == command::to_main_menu_1)
        return ModuleCode::main_menu_1;
    // The first test has already taken `to_main_menu_1`, so this range stops just below it.
    if (id >= command::first_request && id < command::to_main_menu_1)
        return ModuleCode::main_menu_2;
    if (id == command::to_data_tools || id == end_for_main_menu_1 || id == command::end_unsaved ||
        id == command::end_saved)
        return records::module_code_of(id);
    return std::nullopt;
}

}  // namespace

void allocation_exit(records::Workspace& workspace, int id) {
    Console& console = workspace.console();
    if (!destination_of(id))
        id = console.popup_menu_run(exit_popup).command;
    // Worked out again because the menu may have replaced the id. A choice without a destination
    // keeps the module running.
    const std::optional<ModuleCode> next = destination_of(id);
    if (!next)
        return;
    if (next == ModuleCode::end_unsaved)
        return end_without_saving(workspace);

    records::menu_bar_offer(console, records::main_menu_bar, {Key::f2, Key::confirm});
    const bool for_kadro = next == ModuleCode::main_menu_1 || next == ModuleCode::main_menu_2;
    if (for_kadro && !validation_ensure(workspace))
        return;
    if (id == command::optimise && !optimisation_parameters_edit(workspace))
        return;

    // Kept so that the request record can be put back if `save_and_end` returns and the module
    // stays.
    const DataRecord request_before = workspace.data()[module_request::position];
    hand_over_set(workspace, HandOver::from_allocation);
    if (next == ModuleCode::main_menu_2)
        request_write(workspace, records::module_start_letter_get(id));
    save_and_end(workspace, *next);
    workspace.data().record_store(request_before, module_request::position);
}

}  // namespace kadro::allocation
