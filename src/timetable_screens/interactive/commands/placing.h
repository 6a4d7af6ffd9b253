// Placing the current lesson at the cursor's period.
#pragma once

#include "engine/editing/placements.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// X or & typed in a cell: places the lesson after a question; on a room line, gives it the room.
void lesson_place_prompt(InteractiveState& state, engine::ClassCollision collision);

/// F4: places it without a question; in a cell that holds a lesson, gives that one its missing
/// rooms instead.
void lesson_place_command(InteractiveState& state);

/// The lesson has a period left to place. Shows the refusal otherwise.
[[nodiscard]] bool period_left_check(InteractiveState& state, engine::LessonId lesson);

}  // namespace kadro::timetable_screens
