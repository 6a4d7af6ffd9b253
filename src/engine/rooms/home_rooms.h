// Keeps classes and teachers in their home rooms, or at least in one room for a half-day.
#pragma once

namespace kadro::engine {

class RoomPlan;

/// Takes all movable lessons out of their rooms, and binds the slots that name the home room of one
/// of the lesson's classes or teachers.
void home_rooms_bind(RoomPlan& plan);

enum class DayRooms {
    home_only,
    /// Also its alternatives; lessons that are in a good day room already become fixed there.
    choose_and_fix,
};

/// Chooses, for each resident and half-day, the room in which it is to stay.
void day_rooms_choose(RoomPlan& plan, DayRooms mode);

}  // namespace kadro::engine
