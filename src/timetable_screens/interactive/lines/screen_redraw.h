// Draws the interactive timetable from its state.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// The period header, the planning lines with their marks and the cursor, the scroll bar, the
/// recent lessons and the timetable windows. The screen's loop calls it before every input, so a
/// command needs it only before it waits for the user itself.
void interactive_screen_redraw(InteractiveState& state);

}  // namespace kadro::timetable_screens
