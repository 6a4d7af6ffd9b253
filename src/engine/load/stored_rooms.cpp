/*
 * Reads the stored room of each placed period and writes the lesson into that room, moving out a
 * lesson that is there already. The periods must have been placed first, because a stored room
 * without a position is skipped.
 */
#include "engine/load/stored_rooms.h"

#include "engine/grid/placing.h"
#include "engine/grid/room_chain.h"
#include "engine/storage/placement_slots.h"

namespace kadro::engine {
namespace {

void room_take(Model& model, RoomRecord& room, LessonRecord& lesson, const PositionEntry& position,
               int slot) {
    // A copy, because the cell is overwritten below while the former lesson, slot and fixed flag
    // are still needed.
    const TimetableCell before = room.cell(position.period);
    // An optimisation looks for all the rooms of the lesson that gives way anew; otherwise it keeps
    // its others.
    const bool rehoused = model.settings.optimising();
    if (!before.empty())
        lesson_unplace(
            model, model[before.lesson], position.period,
            {.mode = PlaceMode::rooms_only, .slot = rehoused ? any_slot : before.slot()});
    room_cell_write(room, position.period, lesson.id, slot, position.fixed);
    // The slot counts as served only if the stored room can be reached from the room that the slot
    // asks for.
    if (chain_reaches(model, lesson.slot(slot).room, room.id))
        ++lesson.slot(slot).placed;
    // Comes after the write, so that the search for new rooms finds this one taken.
    if (!before.empty() && rehoused)
        lesson_place(model, model[before.lesson], position.period,
                     {.fixed = before.has(CellFlag::fixed), .mode = PlaceMode::rooms_only});
}

}  // namespace

void lesson_placements_read(Model& model, LessonRecord& lesson) {
    for (const PlacementSlot& stored :
         placement_slots_read(model.store.group(lesson.record), model.periods)) {
        const PositionEntry* position = lesson.position_at(stored.period);
        const auto room =
            element_search(model, ElementKind::room, stored.room).element.as<RoomId>();
        if (position == nullptr || !room || stored.room_slot > lesson.slot_count())
            continue;
        // Skips a slot that has its room already, since the restore may call this more than once
        // for a lesson.
        if (model[room].cell(stored.period).lesson != lesson.id &&
            !lesson_room_find(model, lesson.id, stored.period, stored.room_slot))
            room_take(model, model[room], lesson, *position, stored.room_slot);
    }
}

}  // namespace kadro::engine
