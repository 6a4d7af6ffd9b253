/*
 * Finds the routine for a command number in a table and runs it on the workbench. The first entry
 * whose range holds the number is used, with the whole screen selected as its window. The number
 * of a screen is noted in the console's command queue before its routine runs, and the repeat at
 * the end relies on that note. A number that no entry covers runs nothing, but still reaches the
 * repeat.
 */
#include "timetable_screens/program/command_dispatch.h"

#include "framework/print/printer_menus.h"
#include "timetable_screens/diagnosis/compare_command.h"
#include "timetable_screens/diagnosis/coupling_screen.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/diagnosis_menu.h"
#include "timetable_screens/interactive/interactive_timetable.h"
#include "timetable_screens/printing/formats/format_choice.h"
#include "timetable_screens/printing/summary/summary_print.h"
#include "timetable_screens/program/data_commands.h"
#include "timetable_screens/program/work_protocol.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/rooms/room_use_command.h"
#include "timetable_screens/view/timetable_view.h"

namespace kadro::timetable_screens {
namespace {

enum class CommandKind {
    screen,  ///< comes back after Escape and after every action, until another screen is chosen
    action,
};

/// A routine that serves a range of commands finds its own in `CommandQueue::chosen`.
struct CommandEntry {
    int first;
    int last;
    CommandKind kind;
    void (*run)(Workbench&);
};

// Both ends of a range belong to it, so a single command has the same number twice.
constexpr CommandEntry screen(int id, void (*run)(Workbench&)) {
    return {id, id, CommandKind::screen, run};
}

constexpr CommandEntry action(int id, void (*run)(Workbench&)) {
    return {id, id, CommandKind::action, run};
}

// The entries hold plain function pointers without a result. A routine with another signature,
// such as `data_save_as_run` with its bool and its second parameter, therefore needs a lambda
// around it. If ranges overlapped, the earlier entry would win.
constexpr CommandEntry command_table[] = {
    screen(command::timetable_view, [](Workbench& workbench) { timetable_view_run(workbench); }),
    screen(command::interactive_timetable,
           [](Workbench& workbench) { interactive_timetable_run(workbench); }),
    screen(command::diagnosis, diagnosis_menu_run),
    {command::first_diagnosis, command::last_diagnosis, CommandKind::screen, diagnosis_menu_run},
    action(command::timetable_compare, compare_command_run),
    action(command::coupling_analysis, coupling_analysis_run),
    action(command::timetable_save, data_save_run),
    action(command::timetable_save_as, [](Workbench& workbench) { data_save_as_run(workbench); }),
    action(command::timetable_read, [](Workbench& workbench) { data_read_run(workbench); }),
    action(command::room_optimisation, room_use_command_run),
    action(command::work_protocol, work_protocol_show),
    screen(command::print_by_formats, formats_print_run),
    action(command::print_summary, timetable_summary_print),
    action(command::print_summary_compressed, timetable_summary_print_compressed),
    {command::first_printer_setup, command::last_printer_setup, CommandKind::action,
     [](Workbench& workbench) {
         printer_settings_menu(workbench.printer(), PageSizeItems::ignore);
     }},
};

}  // namespace

void menu2_command_run(Workbench& workbench, int chosen_command) {
    Console& console = workbench.console();
    for (const CommandEntry& entry : command_table) {
        if (chosen_command < entry.first || chosen_command > entry.last)
            continue;
        // An action leaves the note alone, which is how the user gets back to where it was called:
        // after the view, 2111, a save with 2200 still finds 2111 noted, and the view is what gets
        // repeated.
        if (entry.kind == CommandKind::screen)
            console.commands().screen_command = chosen_command;
        console.windows().select(whole_screen);
        entry.run(workbench);
        break;
    }
    // Follows screens and actions alike, since the loop is left with `break` and not with a
    // return.
    console.commands().screen_command_repeat();
}

}  // namespace kadro::timetable_screens
