// Draws the period header and the planning lines on the whole screen.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

void period_header_draw(InteractiveState& state);

/// A visible line, counted as in the `PlanningList`.
void planning_line_draw(InteractiveState& state, int line);

}  // namespace kadro::timetable_screens
