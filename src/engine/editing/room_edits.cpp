/*
 * Gives and takes rooms one cell at a time. Changes go through `room_cell_place` and
 * `lesson_room_remove`, which keep the room's cell and the slot's count of placed rooms together;
 * filling gaps and exchanging are built on these two. A lesson must already stand at the period,
 * for the room's cell takes over the fixed mark of its position.
 */
#include "engine/editing/room_edits.h"

#include "engine/editing/placements.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/room_chain.h"

namespace kadro::engine {
namespace {

bool room_chain_place(Model& model, LessonRecord& lesson, PeriodIndex period, int slot) {
    for (RoomRecord& room : RoomChain(model, lesson.slot(slot).room))
        if (room.cell(period).open()) {
            room_cell_place(model, room, lesson, period, slot);
            return true;
        }
    return false;
}

}  // namespace

void room_cell_place(Model& model, RoomRecord& room, LessonRecord& lesson, PeriodIndex period,
                     int slot) {
    const PositionEntry* const position = lesson.position_at(period);
    if (!position)
        return;
    // Each call takes out one lesson, so it is repeated until the cell is empty or nothing more
    // can be removed.
    while (lesson_room_remove(model, room, period)) {
    }
    room_cell_write(room, period, lesson.id, slot, position->fixed);
    // A room from outside the chain is shown in the grid but leaves the count alone: a slot with 2
    // placed stays at 2.
    if (chain_reaches(model, lesson.slot(slot).room, room.id))
        ++lesson.slot(slot).placed;
}

bool lesson_room_remove(Model& model, RoomRecord& room, PeriodIndex period) {
    const TimetableCell cell = room.cell(period);
    return !cell.empty() && room_cell_leave(model, room, period, model[cell.lesson], cell.slot());
}

// Slots are numbered from 1, which leaves 0 free as the answer. A lesson without slots also gives
// 0.
int roomless_slot_find(const Model& model, const LessonRecord& lesson, PeriodIndex period) {
    for (int slot = 1; slot <= lesson.slot_count(); ++slot)
        if (!lesson_room_find(model, lesson.id, period, slot))
            return slot;
    return 0;
}

bool missing_rooms_place(Model& model, LessonRecord& lesson, PeriodIndex period) {
    const LessonWeeksScope weeks(model, lesson);
    bool placed = false;
    // A slot that finds no room does not end the search. The result is true even if only one of
    // three slots was served; `roomless_slot_find` tells whether some are left.
    for (int slot = 1; slot <= lesson.slot_count(); ++slot)
        if (!lesson_room_find(model, lesson.id, period, slot))
            placed |= room_chain_place(model, lesson, period, slot);
    return placed;
}

void rooms_exchange(Model& model, RoomRecord& first, RoomRecord& second, PeriodIndex period) {
    if (first.id == second.id)
        return;
    // Copies, because the removals below empty the cells, while the lesson and slot are needed
    // afterwards.
    const TimetableCell from_first = first.cell(period);
    const TimetableCell from_second = second.cell(period);
    // Both cells are emptied before either is filled, since a slot must have given up its old room
    // before it gets a new one. If both rooms belong to one lesson, its slots 1 and 2 simply
    // change places.
    lesson_room_remove(model, first, period);
    lesson_room_remove(model, second, period);
    if (!from_first.empty())
        room_cell_place(model, second, model[from_first.lesson], period, from_first.slot());
    if (!from_second.empty())
        room_cell_place(model, first, model[from_second.lesson], period, from_second.slot());
}

std::vector<RoomId> free_rooms_list(const Model& model, PeriodIndex period) {
    std::vector<RoomId> rooms;
    for (const RoomRecord& room : model.rooms)
        if (!room.has(ElementFlag::ignored) && room.cell(period).open())
            rooms.push_back(room.id);
    return rooms;
}

}  // namespace kadro::engine
