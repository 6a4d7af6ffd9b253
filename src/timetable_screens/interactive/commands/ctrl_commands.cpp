/*
 * Carries out the Ctrl function keys of the interactive timetable: cutting the planning lines
 * after the cursor, switching window mode and passing Ctrl+F10 to the window keys; other keys do
 * nothing.
 */
#include "timetable_screens/interactive/commands/ctrl_commands.h"

#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/window_keys.h"

namespace kadro::timetable_screens {
namespace {

// Leaving the mode is possible from anywhere. Entering it needs a line that passes
// `timetable_line_check`, and moves the cursor into the periods.
void window_mode_toggle(InteractiveState& state) {
    if (state.window_mode) {
        state.window_mode = false;
    } else if (timetable_line_check(state)) {
        state.window_mode = true;
        state.cursor.periods_enter();
    }
}

}  // namespace

void interactive_ctrl_commands(InteractiveState& state, Key key) {
    switch (key) {
    case Key::control_f8: state.lines.cut_after_cursor(); break;
    case Key::control_f9: window_mode_toggle(state); break;
    case Key::control_f10: WindowKeys(state.windows).key_act(key); break;
    default: break;
    }
}

}  // namespace kadro::timetable_screens
