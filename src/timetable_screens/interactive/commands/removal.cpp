/*
 * Takes lessons out of single periods, or out of all periods of a lesson or element. The kind of
 * the cursor's line selects the way, and each way asks before it removes. All removals of lessons
 * end in lesson_remove_at_period, which alone keeps the recent lessons and the change mark in step
 * with the timetable. Blanks on a room line go to the room commands instead.
 */
#include "timetable_screens/interactive/commands/removal.h"

#include "engine/editing/placements.h"
#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/commands/room_commands.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {

using engine::LessonId;
using engine::PeriodIndex;

namespace {

void lesson_placements_remove(InteractiveState& state, LessonId lesson) {
    if (!state.confirmed({interactive_msg::remove_all_of_lesson}, BoxKind::no_preset,
                         state.values(lesson)))
        return;
    // Every removal shifts the lesson's own list.
    const std::vector<engine::PositionEntry> positions = state.model[lesson].positions;
    // Entries without a period are passed over, as there is nothing to take out for them.
    for (const engine::PositionEntry& position : positions)
        if (position.period != engine::no_period)
            lesson_remove_at_period(state, lesson, position.period);
}

void element_placements_remove(InteractiveState& state, engine::ElementRef element) {
    if (!state.confirmed({interactive_msg::remove_all_of_element}, BoxKind::no_preset,
                         state.values(state.lesson)))
        return;
    // Every removal enters its lesson among the recent ones, so after the sweep the lesson removed
    // last stands first.
    for (PeriodIndex period = 0; period < state.model.periods.size(); ++period)
        for (const engine::CellLesson& entry :
             engine::cell_lessons_collect(state.model, element, period))
            lesson_remove_at_period(state, entry.lesson, period);
}

// False means that the user declined or that the data may not be changed. A place without a lesson
// answers true, since its refusal has already been shown.
bool cell_lesson_remove(InteractiveState& state) {
    if (!timetable_line_check(state) || !cell_lesson_check(state))
        return true;
    const LessonId lesson = state.cursor_cell().lesson;
    // The order matters: nothing is asked if changes are refused, and the second question, about a
    // fixed lesson, comes only after a Yes to the first.
    if (state.workbench.change_refused() ||
        !state.confirmed({interactive_msg::remove_lesson}, BoxKind::yes_preset,
                         state.values(lesson)) ||
        !fixed_lesson_release_ask(state, lesson, state.period()))
        return false;
    lesson_remove_at_period(state, lesson, state.period());
    return true;
}

}  // namespace

void lesson_remove_at_period(InteractiveState& state, LessonId lesson, PeriodIndex period) {
    // If the engine removed nothing, the recent lessons and the change mark stay as they are.
    if (!lesson || !engine::lesson_remove_by_hand(state.model, state.model[lesson], period))
        return;
    state.recent.recent_lesson_add(lesson);
    state.workbench.change_mark();
}

bool fixed_lesson_release_ask(InteractiveState& state, LessonId lesson, PeriodIndex period,
                              Release release) {
    // Null if the lesson is not placed in this period; then there is nothing to release and no
    // question.
    const engine::PositionEntry* position = state.model[lesson].position_at(period);
    // A lesson that only changes its period is not deleted, and the question must not say so.
    const int question = release == Release::removed ? interactive_msg::remove_fixed_lesson
                                                     : interactive_msg::move_fixed_lesson;
    return position == nullptr || !position->fixed ||
           state.confirmed({interactive_msg::lesson_fixed, question}, BoxKind::no_preset,
                           {.lesson = lesson, .period = period});
}

void line_placements_remove(InteractiveState& state) {
    const engine::ElementRef element = state.line().element;
    // Empty on a line of another kind, which must then show a class, a teacher or a room.
    const auto lesson = element.as<LessonId>();
    if ((!lesson && !timetable_line_check(state)) || state.workbench.change_refused())
        return;
    if (lesson)
        lesson_placements_remove(state, lesson);
    else
        element_placements_remove(state, element);
}

// Only the cell way can answer false: the other two ask within their own commands, which hand no
// answer back.
bool lesson_remove_prompt(InteractiveState& state) {
    if (state.line().kind == LineKind::room)
        room_line_command(state);
    else if (state.line().kind == LineKind::lesson)
        line_placements_remove(state);
    else
        return cell_lesson_remove(state);
    return true;
}

}  // namespace kadro::timetable_screens
