// Giving the lesson under the cursor one of the rooms that are free at its period.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// F10. The room last looked at gets a planning line, whether it was chosen or not.
void room_assign(InteractiveState& state);

}  // namespace kadro::timetable_screens
