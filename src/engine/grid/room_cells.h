// The cells of the rooms: who has which room, also where a cell cannot show it.
#pragma once

#include <functional>

#include "engine/model/model.h"

namespace kadro::engine {

/// Stands for the slot number in a search that takes every slot.
inline constexpr int any_slot = 0;

/// The room that a slot of the lesson has at `period`, or none.
RoomId lesson_room_find(const Model& model, LessonId lesson, PeriodIndex period, int slot);

/// Shows a lesson's slot in the cell, whatever it held. No count is touched.
void room_cell_write(RoomRecord& room, PeriodIndex period, LessonId lesson, int slot, bool fixed);

/// Empties the cell, which is blocked if the room is closed then. No count is touched.
void room_cell_clear(RoomRecord& room, PeriodIndex period);

/// Takes the room from a slot of the lesson and lowers the slot's count. Returns false when the
/// slot did not have it.
bool room_cell_leave(Model& model, RoomRecord& room, PeriodIndex period, LessonRecord& lesson,
                     int slot);

/// Moves the lesson of an occupied cell to the room's hidden uses.
void room_cell_hide(RoomRecord& room, PeriodIndex period);

/// Lets a hidden use and the lesson in the occupied cell of its period change places.
void room_use_swap(RoomRecord& room, HiddenRoomUse& use);

/// Shows a hidden lesson of the selected weeks in an empty cell, and sets the flag `several` by
/// what remains hidden.
void room_cell_settle(Model& model, RoomRecord& room, PeriodIndex period);

/// Calls `visit` for every cell of every room, and once more for each further lesson of a shared
/// cell, which the cell then shows. Lessons in a room with option X become fixed on the way.
void room_cells_visit(Model& model, const std::function<void(RoomRecord&, PeriodIndex)>& visit);

/// Keeps another room slot of the same evaluation from counting on the room.
inline void room_cell_reserve(RoomRecord& room, PeriodIndex period) {
    room.cell(period).flags.set(CellFlag::reserved);
    room.set(ElementFlag::room_marked);
}

/// Takes back every `room_cell_reserve`.
void room_marks_reset(Model& model);

}  // namespace kadro::engine
