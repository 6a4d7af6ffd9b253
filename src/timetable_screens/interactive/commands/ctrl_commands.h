// The function keys of the interactive timetable with Ctrl.
#pragma once

#include "framework/input/key.h"

namespace kadro::timetable_screens {

struct InteractiveState;

void interactive_ctrl_commands(InteractiveState& state, Key key);

}  // namespace kadro::timetable_screens
