// What the keys of the interactive timetable do.
#pragma once

#include "framework/input/key.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// Cursor keys, clicks, the scroll bar and the function keys.
void interactive_key_handle(InteractiveState& state, Key key);

}  // namespace kadro::timetable_screens
