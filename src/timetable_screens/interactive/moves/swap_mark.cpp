/*
 * Carries out an exchange in two steps that share `state.swap_mark`. The first '+' stores the cell
 * there, and the second takes it out, clears the marks and exchanges either two lessons of a class
 * or two rooms at one period. The lessons are looked up again at the second '+', and the questions
 * come before the exchange itself, so that a No leaves both lessons at their periods.
 */
#include "timetable_screens/interactive/moves/swap_mark.h"

#include "engine/editing/fixing.h"
#include "engine/editing/room_edits.h"
#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/commands/removal.h"
#include "timetable_screens/interactive/commands/room_commands.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/lesson_move.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

void first_mark_set(InteractiveState& state) {
    const PlanningLine& line = state.line();
    const bool on_class = line.kind == LineKind::school_class;
    if (!line.element || (!on_class && line.kind != LineKind::room))
        return state.message_show(moves_msg::mark_needs_class_or_room);
    state.swap_mark =
        SwapMark{.period = state.period(), .line = state.lines.current(), .element = line.element};
    // This flag is for the display; the second '+' works from `swap_mark`.
    state.mark(state.period()).exchange = true;
    state.message_show(on_class ? moves_msg::class_period_marked : moves_msg::room_period_marked);
}

/// The timetable, or the weeks shown, may have changed since the mark was set.
engine::LessonId marked_lesson(const InteractiveState& state, const SwapMark& mark) {
    // The element is dereferenced unchecked, which relies on `first_mark_set` accepting nothing
    // but a class or a room.
    return state.model.grid_element(mark.element)->cell(mark.period).lesson;
}

bool stands_at(const InteractiveState& state, engine::LessonId lesson, engine::PeriodIndex period) {
    return lesson && state.model[lesson].position_at(period) != nullptr;
}

bool fixed_at(const InteractiveState& state, engine::LessonId lesson, engine::PeriodIndex period) {
    const engine::PositionEntry* position =
        lesson ? state.model[lesson].position_at(period) : nullptr;
    return position != nullptr && position->fixed;
}

/// A fixed lesson leaves its period only after the question that a drag asks, and is fixed again
/// where it goes.
void lesson_place_swapped(InteractiveState& state, LessonMove& move, engine::LessonId lesson,
                          engine::PeriodIndex period, bool fixed) {
    if (move.lesson_place_interactive(lesson, period) && fixed)
        engine::lesson_period_fix(state.model, state.model[lesson], period, true);
}

// With A marked at period 3 and the cursor on B at period 7, B goes to 3 and A to 7. Either cell
// may be empty, and then its half of the questions and checks is skipped.
void lessons_exchange(InteractiveState& state, const SwapMark& mark) {
    if (state.lines.current() != mark.line || state.line().element != mark.element)
        return state.message_show(moves_msg::marks_need_one_line);
    const engine::LessonId first = marked_lesson(state, mark);
    const engine::LessonId second = state.cursor_lesson().lesson;
    const engine::PeriodIndex period = state.period();
    // A lesson that already stands at its target has nowhere to go, as when both marks are on one
    // lesson's cell.
    if (stands_at(state, first, period) || stands_at(state, second, mark.period))
        return;

    // Noted while both lessons still stand at their old periods, because the positions that carry
    // the flag are removed below.
    const bool first_fixed = fixed_at(state, first, mark.period);
    const bool second_fixed = fixed_at(state, second, period);
    if ((first && !fixed_lesson_release_ask(state, first, mark.period, Release::moved)) ||
        (second && !fixed_lesson_release_ask(state, second, period, Release::moved)))
        return;
    // Each move keeps its own answers, so that the placings ask nothing again: a No can only come
    // while both lessons still stand where they were.
    LessonMove second_move(state);
    LessonMove first_move(state);
    // Each check names the other lesson as partner, together with the period that it is about to
    // take, so that the two do not count as being in each other's way.
    if ((second && !second_move.lesson_move_check(second, mark.period, first, period)) ||
        (first && !first_move.lesson_move_check(first, period, second, mark.period)))
        return;
    // Both leave before either is placed, since the target of each is the period that the other
    // occupies.
    lesson_remove_at_period(state, first, mark.period);
    lesson_remove_at_period(state, second, period);
    lesson_place_swapped(state, second_move, second, mark.period, second_fixed);
    lesson_place_swapped(state, first_move, first, period, first_fixed);
}

void rooms_exchange(InteractiveState& state, const SwapMark& mark) {
    const auto second = state.line().element.as<engine::RoomId>();
    // `second` is empty when the cursor's line is not a room.
    if (!second || state.period() != mark.period)
        return state.message_show(moves_msg::marks_need_one_period);
    const engine::LessonId first = marked_lesson(state, mark);
    // The weeks check in `swap_mark_apply` gets no mark, so the marked lesson is tested here.
    if (first && !state.model[first].has(engine::LessonFlag::valid_in_all_weeks))
        return state.message_show(interactive_msg::lesson_of_other_weeks);
    engine::RoomRecord& first_room = state.model[mark.element.as<engine::RoomId>()];
    engine::RoomRecord& second_room = state.model[second];
    // A second '+' on the same room cell ends here and has merely taken the mark away.
    if (first_room.id == second_room.id)
        return;
    // Each lesson goes into the other's room.
    const engine::LessonId other = second_room.cell(mark.period).lesson;
    if ((first && !closed_room_use_ask(state, second_room, first)) ||
        (other && !closed_room_use_ask(state, first_room, other)))
        return;
    engine::rooms_exchange(state.model, first_room, second_room, mark.period);
    state.workbench.change_mark();
}

}  // namespace

void swap_mark_apply(InteractiveState& state) {
    if (state.workbench.change_refused() || !cell_lesson_weeks_check(state))
        return;
    if (!state.swap_mark)
        return first_mark_set(state);

    // A copy, because the next call resets the optional. Clearing first also means that a refused
    // exchange ends the mark, and the next '+' starts anew.
    const SwapMark mark = *state.swap_mark;
    state.period_marks_clear();
    // The first mark decides the kind of exchange; a second one on a line of the wrong kind is
    // answered with a message.
    if (mark.element.kind == ElementKind::room)
        rooms_exchange(state, mark);
    else
        lessons_exchange(state, mark);
}

}  // namespace kadro::timetable_screens
