// Gives rooms to lessons and takes them away, as the user wishes.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// Gives the room to a slot that has none at `period`, where the lesson stands. Whoever had the
/// room loses it. The slot counts it only when it belongs to the slot's chain.
void room_cell_place(Model& model, RoomRecord& room, LessonRecord& lesson, PeriodIndex period,
                     int slot);

/// Takes the room from the lesson that its cell shows. False when the cell is empty.
bool lesson_room_remove(Model& model, RoomRecord& room, PeriodIndex period);

/// The first slot of the lesson that has no room at `period`; 0 when all have one.
int roomless_slot_find(const Model& model, const LessonRecord& lesson, PeriodIndex period);

/// Gives each slot that has no room at `period` the first open room of its chain. True when some
/// slot got one.
bool missing_rooms_place(Model& model, LessonRecord& lesson, PeriodIndex period);

/// The lessons that two rooms show at `period` change rooms; either cell may be empty.
void rooms_exchange(Model& model, RoomRecord& first, RoomRecord& second, PeriodIndex period);

/// The rooms that are neither taken nor closed at `period`, in table order.
std::vector<RoomId> free_rooms_list(const Model& model, PeriodIndex period);

}  // namespace kadro::engine
