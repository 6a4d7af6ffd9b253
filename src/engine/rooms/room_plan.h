// The state of one room optimisation, and the moves and costs that all its passes share.
#pragma once

#include <vector>

#include "engine/grid/room_chain.h"
#include "engine/model/model.h"
#include "engine/rooms/room_use.h"

namespace kadro::engine {

/// One room slot of one lesson.
struct SlotRef {
    LessonRecord& lesson;
    int number;

    RoomSlot& slot() const { return lesson.slot(number); }
    bool is_in(const RoomRecord& room, PeriodIndex period) const {
        return room.cell(period).holds(lesson.id, number);
    }
};

/// A class or teacher with a home room.
struct Resident {
    const Attendee* element = nullptr;
    int pupils = 0;                 ///< 0 for a teacher, and while capacities are not checked
    std::vector<RoomId> day_rooms;  ///< where it is to stay, by `PeriodEntry::half_day`

    RoomId home_room() const { return element->room; }
};

/// Ties a slot to the home room of one of the lesson's classes or teachers.
struct Binding {
    const Resident* resident = nullptr;
    /// The slot names no second room to fall back on when the planned one is taken.
    bool without_fallback = false;

    explicit operator bool() const { return resident != nullptr; }
};

/// What a room that holds another lesson costs.
enum class Occupied { allowed, forbidden };

class RoomPlan {
public:
    RoomPlan(Model& its_model, const RoomUseOptions& options);
    RoomPlan(const RoomPlan&) = delete;
    RoomPlan& operator=(const RoomPlan&) = delete;

    Model& model;
    std::vector<Resident> residents;  ///< the classes, then the teachers
    int chain_limit = max_chain_rooms;

    Binding& binding(SlotRef use) {
        return bindings_[use.lesson.id.index()][static_cast<std::size_t>(use.number - 1)];
    }

    RoomChain chain(RoomId first) const { return {model, first, chain_limit}; }
    /// The planned room and its alternatives. Option K only chooses the sub-pass of a lesson.
    RoomChain planned_chain(SlotRef use) const { return chain(use.slot().room); }
    /// The room of `rooms` that the slot has at `period`, or null.
    static RoomRecord* room_held(RoomChain rooms, SlotRef use, PeriodIndex period);
    /// The first of `rooms` that is free for the lesson at `period`, or null.
    RoomRecord* room_free(RoomChain rooms, const LessonRecord& lesson, PeriodIndex period) const;

    /// Whether the lesson may change rooms at `period`.
    bool movable(const LessonRecord& lesson, PeriodIndex period) const;
    /// Empty, not blocked, and not taken in any other week of the lesson.
    bool is_free(const RoomRecord& room, PeriodIndex period, const LessonRecord& lesson) const;

    /// Moves the slot from whatever room it has into `room`, whose lesson is left without one.
    void room_take(RoomRecord& room, PeriodIndex period, SlotRef use, Flags<CellFlag> flags = {});
    /// Empties a cell that holds one lesson.
    void room_vacate(RoomRecord& room, PeriodIndex period);

    /// What `room` costs the slot at `period`; `cost::forbidden` when it cannot have it.
    int room_cost_evaluate(SlotRef use, const RoomRecord& room, PeriodIndex period,
                           Occupied occupied);

private:
    bool taken_in_other_weeks(const RoomRecord& room, PeriodIndex period,
                              const LessonRecord& lesson) const;
    /// Whether a cell with these flags counts as one of the slot's periods in its room.
    bool counts(SlotRef use, Flags<CellFlag> flags);

    RoomUseOptions options_;
    std::vector<std::vector<Binding>> bindings_;  ///< by lesson and slot
};

}  // namespace kadro::engine
