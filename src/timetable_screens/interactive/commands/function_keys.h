// Hands the function keys of the interactive timetable to their commands.
#pragma once

#include "framework/input/key.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// Plain, with Shift or with Ctrl. A key without a command does nothing.
void interactive_command_dispatch(InteractiveState& state, Key key);

}  // namespace kadro::timetable_screens
