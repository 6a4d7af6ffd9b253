// Lists the lessons that still have periods to place, in the detail window.
#pragma once

#include "engine/model/ids.h"

namespace kadro {
struct MouseRequest;
}

namespace kadro::timetable_screens {

struct InteractiveState;

/// F6: those of the line's element stand first, and the first becomes the current lesson. Each
/// further press takes the next one.
void unplaced_lessons_show(InteractiveState& state);

/// Whether the mouse is on the list.
bool is_on_unplaced_list(const InteractiveState& state, const MouseRequest& pointer);
/// The lesson whose number it is on, or none.
engine::LessonId unplaced_lesson_pick(const InteractiveState& state, const MouseRequest& pointer);

}  // namespace kadro::timetable_screens
