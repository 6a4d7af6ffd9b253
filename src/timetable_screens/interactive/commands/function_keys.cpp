/*
 * Sends a function key to its command by comparing key values: plain keys go through a local
 * table, keys with Shift or Ctrl to dispatchers of their own. The period marks are cleared before
 * the command runs, so a command that sets marks starts from none. The commands get nothing but
 * the shared InteractiveState and report no result to the dispatcher.
 */
#include "timetable_screens/interactive/commands/function_keys.h"

#include "timetable_screens/interactive/assignment/room_assignment.h"
#include "timetable_screens/interactive/commands/ctrl_commands.h"
#include "timetable_screens/interactive/commands/dimensions_form.h"
#include "timetable_screens/interactive/commands/partner_lines.h"
#include "timetable_screens/interactive/commands/placing.h"
#include "timetable_screens/interactive/commands/room_commands.h"
#include "timetable_screens/interactive/commands/shift_commands.h"
#include "timetable_screens/interactive/commands/unplaced_lessons.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/program/data_commands.h"

namespace kadro::timetable_screens {
namespace {

/// A restart leaves its command waiting, which ends the screen at the next input.
void checkpoint_restart_run(InteractiveState& state) {
    // Any answer other than the two tested below leaves the screen untouched and skips the redraw.
    const int choice = state.console.popup_menu_run(popup::checkpoint).command;
    if (choice == command::checkpoint)
        data_save_as_run(state.workbench, Overwrite::silently);
    else if (choice == command::timetable_read)
        state.workbench.restarting = data_read_run(state.workbench);
    else
        return;
    // Saving walks through all weeks, and may have given the file another name.
    lesson_make_current_for_engine(state);
    interactive_frame_show(state);
}

struct FunctionKeyCommand {
    Key key;
    void (*run)(InteractiveState&);
};

// A key that is not in the table runs nothing. The search does not stop at a match, so a key
// entered twice would run both commands.
constexpr FunctionKeyCommand plain_commands[] = {
    {Key::f3, dimensions_form_run},   {Key::f4, lesson_place_command},
    {Key::f5, alternative_room_show}, {Key::f6, unplaced_lessons_show},
    {Key::f7, room_line_command},     {Key::f8, checkpoint_restart_run},
    {Key::f9, partner_lines_show},    {Key::f10, room_assign},
};

void interactive_function_keys(InteractiveState& state, Key key) {
    for (const FunctionKeyCommand& command : plain_commands)
        if (command.key == key)
            command.run(state);
}

}  // namespace

void interactive_command_dispatch(InteractiveState& state, Key key) {
    if (key != Key::shift_f6)
        state.period_marks_clear();
    // Relies on the order of the Key values: the plain keys up to F10, then those with Shift, then
    // those with Ctrl. A key beyond Ctrl-F10 is ignored.
    if (key <= Key::f10)
        interactive_function_keys(state, key);
    else if (key <= Key::shift_f10)
        interactive_shift_commands(state, key);
    else if (key <= Key::control_f10)
        interactive_ctrl_commands(state, key);
}

}  // namespace kadro::timetable_screens
