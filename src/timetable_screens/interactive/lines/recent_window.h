// The narrow window at the right that lists the recent lessons.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

struct InteractiveState;

inline constexpr int recent_window_slot = 3;
/// With the frame.
inline constexpr int recent_lessons_window_width = 6;

/// Row and column as in a `WindowRequest`.
void recent_lessons_window_open(InteractiveState& state, int row, int column);
void recent_lessons_window_draw(InteractiveState& state);

/// The lesson in a row of the window; the first for a row below the last. None on the top frame.
engine::LessonId recent_lesson_pick(const InteractiveState& state, int row);

}  // namespace kadro::timetable_screens
