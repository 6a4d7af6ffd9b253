#include "timetable_screens/program/leaving.h"

#include "framework/commands/menus.h"
#include "framework/files/file_name.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/language_choice.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

struct SavingExit {
    int command;
    ModuleCode next;
    HandOver hand_over;
};

constexpr SavingExit saving_exits[] = {
    {command::to_main_menu_1, ModuleCode::main_menu_1, HandOver::handed_back},
    {command::print_formats_edit, ModuleCode::main_menu_1, HandOver::handed_back},
    {command::end_with_saving, ModuleCode::end_saved, HandOver::ended},
};

const SavingExit* saving_exit_of(int leave_command) {
    const SavingExit* found = std::ranges::find(saving_exits, leave_command, &SavingExit::command);
    return found == std::end(saving_exits) ? nullptr : found;
}

int leave_menu_run(Workbench& workbench) {
    std::vector<MenuItem> items = workbench.console().menus().popup(popup::leave);
    if (MenuItem* const back = menu_item_find(items, command::to_main_menu_1);
        back && workbench.allocation_started())
        back->label = workbench.back_to_allocation_label();
    for (;;) {
        const PopupChoice choice = workbench.console().popup_menu_run(items);
        if (choice.key != Key::f5)
            return choice.command;
        // This edition speaks one language, so there is none to choose from.
        language_pick_list_run(workbench, {});
    }
}

/// False when a file that was to be written could not be.
bool save_before_leaving(Workbench& workbench, ModuleCode next) {
    Console& console = workbench.console();
    DataFile& data_file = workbench.data_file();
    if (workbench.interrupted &&
        console.message_show({msg::optimisation_interrupted, msg::save_timetable},
                             BoxKind::no_preset) != Answer::yes)
        return true;
    if (console.configuration().view_only)
        return true;
    if (!data_file.data_write(standard_data_file))
        return false;
    if (next != ModuleCode::end_saved || !data_file.has_own_file())
        return true;
    const Path own_file = data_file.own_file();
    const Answer answer = console.message_show(msg::save_also_in, BoxKind::nothing_preset,
                                               {.text = path_text(own_file, message_path_width)});
    return answer != Answer::yes || data_file.data_write(own_file);
}

/// Returns, with the request record as it was, when the data could not be saved.
void module_exit(Workbench& workbench, const SavingExit& exit) {
    DataRecord& request = workbench.model().store.header(module_request::code);
    const DataRecord before = request;
    const bool back_to_allocation =
        exit.command == command::to_main_menu_1 && workbench.allocation_started();
    request.set(module_request::hand_over, static_cast<char>(exit.hand_over));
    if (exit.command == command::print_formats_edit)
        request.set(module_request::start_letter, static_cast<char>(StartLetter::print_formats));
    if (save_before_leaving(workbench, exit.next))
        workbench.console().program_end(back_to_allocation ? ModuleCode::allocation : exit.next);
    request = before;
}

}  // namespace

void module_exit_command(Workbench& workbench, int leave_command) {
    CommandQueue& commands = workbench.console().commands();
    commands.waiting = false;
    if (leave_command != command::end_without_saving && saving_exit_of(leave_command) == nullptr)
        leave_command = leave_menu_run(workbench);

    if (const SavingExit* exit = saving_exit_of(leave_command)) {
        module_exit(workbench, *exit);
    } else if (leave_command != command::none) {
        end_without_saving_ask(workbench);
        commands.post(command::timetable_view);
    }
    commands.screen_command_repeat();
}

void end_without_saving_ask(Workbench& workbench) {
    if (workbench.console().message_show(msg::end_without_saving, BoxKind::no_preset) ==
        Answer::yes)
        workbench.console().program_end(ModuleCode::end_unsaved);
}

}  // namespace kadro::timetable_screens
