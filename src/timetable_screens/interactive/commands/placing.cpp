/*
 * Places the current lesson at the cursor's period, either after a question or at once. Both ways
 * end in current_lesson_place, which first makes sure that a period is left and then leaves the
 * checks on collisions to LessonMove. On a room line, or in a cell that holds a lesson, the
 * commands deal with rooms instead.
 */
#include "timetable_screens/interactive/commands/placing.h"

#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/commands/room_commands.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/lesson_move.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/program/status_line.h"

namespace kadro::timetable_screens {
namespace {

/// The question names what is in the way, so that Yes is not given blind: the check that follows
/// asks about each of them again, and says what a Yes to it does.
bool place_ask(InteractiveState& state, engine::ClassCollision collision) {
    const engine::PeriodIndex period = state.period();
    // This LessonMove only describes the obstacles; the placing after a Yes makes its own with the
    // same collision rule.
    BoxRequest request{
        .messages = {interactive_msg::place_lesson},
        .kind = BoxKind::yes_preset,
        .arguments = state.workbench.status().message_values_set(state.values(state.lesson)),
        .lines = LessonMove(state, collision).obstacles_describe(state.lesson, period)};
    return state.console.message_show(request) == Answer::yes;
}

void current_lesson_place(InteractiveState& state, engine::ClassCollision collision) {
    if (period_left_check(state, state.lesson))
        LessonMove(state, collision).lesson_place_interactive(state.lesson, state.period());
}

}  // namespace

void lesson_place_prompt(InteractiveState& state, engine::ClassCollision collision) {
    // An occupied room cell is left alone, because room_line_command would take the room away from
    // its lesson there.
    if (state.line().kind == LineKind::room) {
        if (state.cursor_cell().empty())
            room_line_command(state);
    } else if (current_lesson_check(state) && !state.workbench.change_refused() &&
               place_ask(state, collision)) {
        // The marks go only once the user has agreed, so a No leaves them standing.
        state.period_marks_clear();
        current_lesson_place(state, collision);
    }
}

void lesson_place_command(InteractiveState& state) {
    if (state.workbench.change_refused())
        return;
    // The occupied cell is tested first, so that no current lesson is needed to fill in missing
    // rooms.
    if (!state.cursor_cell().empty())
        cell_rooms_assign(state);
    else if (current_lesson_check(state))
        current_lesson_place(state, engine::ClassCollision::refused);
}

bool period_left_check(InteractiveState& state, engine::LessonId lesson) {
    const bool has_one = state.model[lesson].periods_to_place > 0;
    if (!has_one)
        state.message_show(interactive_msg::all_periods_placed, state.values(lesson));
    return has_one;
}

}  // namespace kadro::timetable_screens
