// What the commands of the interactive timetable demand of the cursor's place. Each check shows its
// refusal and answers false when it fails.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// The line shows a class, a teacher or a room.
[[nodiscard]] bool timetable_line_check(InteractiveState& state);
[[nodiscard]] bool not_lesson_or_subject_line_check(InteractiveState& state);
[[nodiscard]] bool room_line_check(InteractiveState& state);
[[nodiscard]] bool current_lesson_check(InteractiveState& state);
/// The cursor's cell holds a lesson.
[[nodiscard]] bool cell_lesson_check(InteractiveState& state);
/// The cursor's cell holds no lesson whose weeks differ from those shown.
[[nodiscard]] bool cell_lesson_weeks_check(InteractiveState& state);

}  // namespace kadro::timetable_screens
