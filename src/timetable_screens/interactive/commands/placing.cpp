#include "timetable_screens/interactive/commands/placing.h"

#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/commands/room_commands.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/lesson_move.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

void current_lesson_place(InteractiveState& state, engine::ClassCollision collision) {
    if (period_left_check(state, state.lesson))
        LessonMove(state, collision).lesson_place_interactive(state.lesson, state.period());
}

}  // namespace

void lesson_place_prompt(InteractiveState& state, engine::ClassCollision collision) {
    if (state.line().kind == LineKind::room) {
        if (state.cursor_cell().empty())
            room_line_command(state);
    } else if (current_lesson_check(state) && !state.workbench.change_refused() &&
               state.confirmed({interactive_msg::place_lesson}, BoxKind::yes_preset,
                               state.values(state.lesson))) {
        state.period_marks_clear();
        current_lesson_place(state, collision);
    }
}

void lesson_place_command(InteractiveState& state) {
    if (state.workbench.change_refused())
        return;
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
