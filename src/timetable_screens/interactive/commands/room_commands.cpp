/*
 * Gives rooms to placed lessons and takes them away, always for the cursor's period except when a
 * whole room is emptied. The main command decides by the line and the cursor's column which of
 * these it does. Removal in a room's cell is tried before giving, so one key serves both ways.
 * Each path that changes an assignment also marks the workbench as changed.
 */
#include "timetable_screens/interactive/commands/room_commands.h"

#include "engine/editing/room_edits.h"
#include "engine/grid/room_chain.h"
#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {

using engine::PeriodIndex;
using engine::RoomId;
using engine::RoomRecord;

namespace {

void room_empty(InteractiveState& state, RoomRecord& room) {
    if (!state.confirmed({interactive_msg::remove_all_from_room}, BoxKind::no_preset,
                         state.values(state.lesson)))
        return;
    // One call frees the room of one lesson, and a period may hold several, so it is repeated
    // until nothing is left to remove.
    for (PeriodIndex period = 0; period < state.model.periods.size(); ++period)
        while (engine::lesson_room_remove(state.model, room, period))
            state.workbench.change_mark();
}

void current_lesson_room_give(InteractiveState& state, RoomRecord& room) {
    if (!current_lesson_check(state))
        return;
    engine::LessonRecord& lesson = state.model[state.lesson];
    // A room belongs to a placed period of a lesson, so the lesson must already stand at the
    // cursor's period.
    if (lesson.position_at(state.period()) == nullptr)
        return state.message_show(interactive_msg::lesson_not_placed, state.values(lesson.id));
    if (!closed_room_use_ask(state, room, lesson.id))
        return;
    // Slots count from 1, so 0 means that no slot of the lesson lacks a room in this period.
    const int slot = engine::roomless_slot_find(state.model, lesson, state.period());
    if (slot == 0)
        return state.message_show(interactive_msg::all_rooms_assigned, state.values(lesson.id));
    engine::room_cell_place(state.model, room, lesson, state.period(), slot);
    state.workbench.change_mark();
}

/// The first room that the cursor's cell would show: of a coupled lesson, the one in which the
/// line's class or teacher is.
RoomId cell_room_find(const InteractiveState& state) {
    // Keys that match no room are skipped, and the first match ends the search. If none matches,
    // the answer is an empty id.
    for (const std::string& key : cell_keys_collect(state.model, state.cursor_place(),
                                                    state.cursor_lesson(), CellDisplayMode::rooms))
        if (const auto match = engine::element_search(state.model, ElementKind::room, key);
            match.element)
            return match.element.as<RoomId>();
    return {};
}

/// On a class or teacher line.
bool cell_room_remove(InteractiveState& state) {
    const engine::LessonId lesson = state.cursor_cell().lesson;
    // In the name column there is no single period to free, so no room is looked for.
    const RoomId room = lesson && state.cursor.on_period() ? cell_room_find(state) : RoomId{};
    if (!room)
        return false;
    engine::cell_lesson_show(state.model, room, lesson);
    // The removal below is told only the room and the period. Without this test it could take the
    // room from another lesson that shares the cell.
    if (state.model[room].cell(state.period()).lesson != lesson)
        return false;
    state.workbench.change_mark();
    return engine::lesson_room_remove(state.model, state.model[room], state.period());
}

}  // namespace

bool closed_room_use_ask(InteractiveState& state, const RoomRecord& room, engine::LessonId lesson) {
    // Only the forbidden bit of the request counts; other wishes about the period raise no
    // question.
    return (room.request_at(state.period()) & engine::request::forbidden) == 0 ||
           state.confirmed(
               {interactive_msg::room_not_available, interactive_msg::store_all_the_same},
               BoxKind::yes_preset,
               {.lesson = lesson, .element = room.id, .period = state.period()});
}

void cell_rooms_assign(InteractiveState& state) {
    // The caller must have made sure that the cell holds a lesson, as lesson_place_command does.
    engine::LessonRecord& lesson = state.model[state.cursor_cell().lesson];
    const bool assigned = engine::missing_rooms_place(state.model, lesson, state.period());
    if (assigned)
        state.workbench.change_mark();
    state.message_show(assigned ? interactive_msg::rooms_assigned
                                : interactive_msg::no_room_assigned);
}

void alternative_room_show(InteractiveState& state) {
    if (!room_line_check(state))
        return;
    const auto shown = state.line().element.as<RoomId>();
    // The chain starts from the room shown now, so repeated presses move on. If the chain from A
    // offers B, which is ignored, and then C, the line changes to C, and the next press starts
    // from C. Without a usable alternative the line stays as it is.
    for (const RoomRecord& room : engine::RoomChain(state.model, shown)) {
        if (room.id != shown && !room.has(engine::ElementFlag::ignored)) {
            state.line().element = room.id;
            return;
        }
    }
}

void room_line_command(InteractiveState& state) {
    if (state.workbench.change_refused())
        return;
    const auto room = state.line().element.as<RoomId>();
    // The order of the branches carries the meaning: no room on the line means a class or teacher
    // line; a room outside the periods is emptied as a whole; in a period the removal is tried,
    // and only if it finds nothing does the current lesson get the room.
    if (!room)
        state.message_show(cell_room_remove(state) ? interactive_msg::room_removed
                                                   : interactive_msg::room_not_removed);
    else if (!state.cursor.on_period())
        room_empty(state, state.model[room]);
    else if (engine::lesson_room_remove(state.model, state.model[room], state.period()))
        state.workbench.change_mark();
    else
        current_lesson_room_give(state, state.model[room]);
}

}  // namespace kadro::timetable_screens
