/*
 * Offers the rooms free at the cursor's period and gives the chosen one to the lesson there.
 * `room_assign` collects the rooms, lets `candidate_pick` ask, and adds a planning line for the
 * room last looked at. Only then does `room_give` check whether the lesson can take the room,
 * place it and mark the change.
 */
#include "timetable_screens/interactive/assignment/room_assignment.h"

#include "engine/editing/room_edits.h"
#include "timetable_screens/interactive/assignment/candidate_list.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

#include <array>

namespace kadro::timetable_screens {
namespace {

/// None unless the cursor is on a class or teacher line.
engine::LessonId attendee_lesson(const InteractiveState& state) {
    return state.line().kind == LineKind::room ? engine::LessonId{} : state.cursor_lesson().lesson;
}

void room_give(InteractiveState& state, engine::LessonRecord& lesson, engine::RoomId room) {
    // Slot 0 means that the lesson has no place without a room at this period, so there is nothing
    // to fill.
    const int slot = engine::roomless_slot_find(state.model, lesson, state.period());
    if (slot == 0 || state.workbench.change_refused())
        return;
    // The room may be taken in weeks that the grids do not show.
    if (lesson.has_any({engine::LessonFlag::valid_in_some_weeks, engine::LessonFlag::not_valid})) {
        state.workbench.status().ask({moves_msg::lesson_not_active}, BoxKind::notice,
                                     {.lesson = lesson.id});
        return;
    }
    // All refusals come before this line, so the timetable is marked as changed only when a room
    // has really been placed.
    engine::room_cell_place(state.model, state.model[room], lesson, state.period(), slot);
    state.workbench.change_mark();
}

}  // namespace

void room_assign(InteractiveState& state) {
    const std::vector<engine::RoomId> rooms = engine::free_rooms_list(state.model, state.period());
    // `candidate_pick` needs at least one entry.
    if (rooms.empty())
        return;
    // Taken before the planning lines are appended, so it is the lesson at the cursor when the key
    // was pressed. On a room line it is none, and the pick then serves only to look at rooms.
    const engine::LessonId lesson = attendee_lesson(state);
    const CandidatePick pick =
        candidate_pick(state, {.entries = {rooms.begin(), rooms.end()},
                               .preferred = static_cast<int>(rooms.size()),
                               .title = state.workbench.status().text(moves_msg::free_rooms_title,
                                                                      {.period = state.period()})});

    state.lines.lines_append(std::array{PlanningLine::of(pick.element), PlanningLine::separator()});
    if (pick.chosen && lesson)
        room_give(state, state.model[lesson], pick.element.as<engine::RoomId>());
}

}  // namespace kadro::timetable_screens
