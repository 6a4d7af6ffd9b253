// Giving a line of a lesson to another teacher, who is free at all its periods.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// Shift-F8, on the planning line of the teacher to be replaced or of one still to be named.
void teacher_assign(InteractiveState& state);

}  // namespace kadro::timetable_screens
