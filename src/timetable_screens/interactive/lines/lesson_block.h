// The block of planning lines that a lesson brings with it: its own line, its classes, teachers,
// rooms and subjects, and a separator.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// Makes the lesson the current one, brings the grids to its weeks and lists it from the first line
/// on. Clears the period marks. Nothing happens without a lesson.
void lesson_block_show(InteractiveState& state, engine::LessonId lesson);

/// Lists another lesson behind the current one's block.
void additional_block_show(InteractiveState& state, engine::LessonId lesson);

/// Brings the grids to the weeks of the current lesson.
void lesson_make_current_for_engine(InteractiveState& state);

}  // namespace kadro::timetable_screens
