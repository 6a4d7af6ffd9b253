// Proposes exchanges of two or three periods of a class, and carries out the one the user accepts.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// Shift-F6, on a class line: exchanges through the cursor's period, until Escape.
void swap_proposals_run(InteractiveState& state);

}  // namespace kadro::timetable_screens
