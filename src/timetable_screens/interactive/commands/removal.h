// Taking lessons out of the timetable by hand.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// Takes the lesson and its rooms out of one period, puts it first among the recent lessons and
/// marks the data as changed. Nothing happens without a lesson.
void lesson_remove_at_period(InteractiveState& state, engine::LessonId lesson,
                             engine::PeriodIndex period);

/// What becomes of a fixed lesson that leaves its period, as the question says it.
enum class Release { removed, moved };

/// True unless the lesson is fixed at the period and the user wants it to stay.
bool fixed_lesson_release_ask(InteractiveState& state, engine::LessonId lesson,
                              engine::PeriodIndex period, Release release = Release::removed);

/// A blank in the name column or on a lesson line: after a question, all periods of the line's
/// lesson or element.
void line_placements_remove(InteractiveState& state);

/// A blank in a cell: after a question, its lesson; on a room line only the room. False when the
/// user declined.
bool lesson_remove_prompt(InteractiveState& state);

}  // namespace kadro::timetable_screens
