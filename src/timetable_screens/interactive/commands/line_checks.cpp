/*
 * Reduces each check to one condition and one refusal, which a common helper turns into a message
 * and an answer. The checks change no lesson, so callers can chain them with &&: the first that
 * fails stops the chain, and only its refusal appears.
 */
#include "timetable_screens/interactive/commands/line_checks.h"

#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

bool demand(InteractiveState& state, bool holds, int refusal) {
    if (!holds)
        state.message_show(refusal, state.values(state.lesson));
    // The condition comes back unchanged, so a check is a single return statement.
    return holds;
}

}  // namespace

bool timetable_line_check(InteractiveState& state) {
    return demand(state, state.line().has_timetable(), interactive_msg::no_timetable_on_line);
}

bool not_lesson_or_subject_line_check(InteractiveState& state) {
    const LineKind kind = state.line().kind;
    return demand(state, kind != LineKind::lesson && kind != LineKind::subject,
                  interactive_msg::only_requests_shown);
}

// The kind alone is not enough: a room line that has no element yet is refused too.
bool room_line_check(InteractiveState& state) {
    return demand(state, state.line().kind == LineKind::room && state.line().element,
                  interactive_msg::no_room_on_line);
}

bool current_lesson_check(InteractiveState& state) {
    return demand(state, static_cast<bool>(state.lesson), interactive_msg::no_current_lesson);
}

bool cell_lesson_check(InteractiveState& state) {
    return demand(state, !state.cursor_cell().empty(), interactive_msg::no_lesson_in_cell);
}

bool cell_lesson_weeks_check(InteractiveState& state) {
    // An empty cell passes. It must be tested first, because the flag is looked up in the lesson's
    // record.
    const engine::LessonId lesson = state.cursor_cell().lesson;
    return demand(state,
                  !lesson || !state.model.weeks.varies() ||
                      state.model[lesson].has(engine::LessonFlag::valid_in_all_weeks),
                  interactive_msg::lesson_of_other_weeks);
}

}  // namespace kadro::timetable_screens
