#include "main_menu_1/module_exit.h"

#include "framework/console.h"
#include "main_menu_1/commands.h"
#include "records/entry/optimisation_form.h"
#include "records/module/hand_over.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

namespace kadro::main_menu_1 {
namespace {

namespace msg {
constexpr int no_lessons_entered = 1120;
}

bool names_destination(int id) {
    return id == command::to_allocation || id == command::to_data_tools ||
           id == command::end_unsaved || id == command::end_saved;
}

}  // namespace

void menu1_module_exit(records::Workspace& workspace, int command) {
    if (!names_destination(command))
        command = workspace.console().popup_menu_run(exit_popup).command;
    if (!names_destination(command))
        return;
    if (command == command::end_unsaved) {
        end_without_saving(workspace);
        return;
    }
    if (command == command::end_saved) {
        records::menu_bar_offer(workspace.console(), records::main_menu_bar,
                                {Key::f2, Key::confirm});
        hand_over_set(workspace, HandOver::ended);
    }
    save_and_end(workspace, records::module_code_of(command));
    hand_over_set(workspace, HandOver::main_menu_1_runs);
}

void menu1_menu2_request_write(records::Workspace& workspace, int command) {
    if (command == command::optimise) {
        records::menu_bar_offer(workspace.console(), records::main_menu_bar,
                                {Key::f2, Key::confirm});
        if (!optimisation_parameters_edit(workspace))
            return;
    }
    if (workspace.data().record_type_count(ElementKind::lesson) == 0) {
        workspace.console().message_show(msg::no_lessons_entered, BoxKind::notice);
        return;
    }
    if (!validation_ensure(workspace))
        return;
    const DataRecord before = workspace.data()[module_request::position];
    request_write(workspace, records::module_start_letter_get(command));
    save_and_end(workspace, ModuleCode::main_menu_2);
    workspace.data().record_store(before, module_request::position);
}

}  // namespace kadro::main_menu_1
