// Gives out the rooms of a finished timetable anew, without moving any lesson in time.
#pragma once

namespace kadro::engine {

struct Model;

struct RoomUseOptions {
    /// Also lessons that are fixed in the timetable may change rooms.
    bool fixed_lessons_may_change = true;
    /// Also lessons outside the main building may.
    bool displaced_lessons_may_change = true;
};

enum class RoomUseResult {
    done,
    nothing_to_choose,  ///< the school has fewer than two rooms
    cancelled,          ///< every lesson has the rooms that it had
};

/// Aims to give each lesson its planned room or an alternative of the right size, and each class
/// and teacher one room for a half-day. A lesson for which none is found is left without.
RoomUseResult room_use_optimise(Model& model, const RoomUseOptions& options = {});

}  // namespace kadro::engine
