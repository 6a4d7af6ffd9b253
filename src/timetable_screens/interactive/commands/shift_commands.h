// The function keys of the interactive timetable with Shift.
#pragma once

#include "framework/input/key.h"

namespace kadro::timetable_screens {

struct InteractiveState;

void interactive_shift_commands(InteractiveState& state, Key key);

/// Shift-F4: the lesson in the cursor's cell becomes the current one.
void current_lesson_from_cell(InteractiveState& state);

/// Lists the rooms that the current lesson really has behind its block, if the user asked for that.
void lesson_rooms_list(InteractiveState& state);

}  // namespace kadro::timetable_screens
