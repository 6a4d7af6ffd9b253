// Exchanges by two marks: of two periods of a class, or of two rooms at one period.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// A '+' typed in a period cell. The first marks the cell, and the second exchanges the two.
void swap_mark_apply(InteractiveState& state);

}  // namespace kadro::timetable_screens
