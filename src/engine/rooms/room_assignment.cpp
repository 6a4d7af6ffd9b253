/*
 * Gives rooms to the slots of lessons, block by block. Each lesson's placed periods are cut into
 * runs of consecutive ones, runs that do not belong to the pass are left out, and for each slot
 * the method of the mode looks for a room. Passes build on each other only through the plan: a
 * wanted flag set in one can make a lesson give up its room in a later one, and a filled-in home
 * room is vacated when a planned room is sought.
 */
#include "engine/rooms/room_assignment.h"

#include "engine/cost/cost_array.h"
#include "engine/grid/week_sync.h"
#include "engine/rooms/room_plan.h"

namespace kadro::engine {
namespace {

/// A lesson of such blocks may run on into the next day.
constexpr int long_block_size = 3;

using Block = std::span<const PositionEntry>;

// Holds references only, so the plan and the pass must outlive it.
class Assignment {
public:
    Assignment(RoomPlan& plan, const AssignmentPass& pass) : plan_(plan), pass_(pass) {}

    void lesson_assign(LessonRecord& lesson) {
        // A block has at least one period, so the loop ends. Testing its first period is enough,
        // since only movable ones are joined.
        for (Block rest = lesson.placed(); !rest.empty();) {
            const Block block = rest.first(block_length(lesson, rest));
            rest = rest.subspan(block.size());
            if (plan_.movable(lesson, block.front().period) && takes_part(lesson, block))
                for (int number = 1; number <= lesson.slot_count(); ++number)
                    slot_assign({lesson, number}, block);
        }
    }

private:
    // Placed periods 3, 4, 5 and 8 give a block of three and then a single one, if all are
    // movable. The end of a day after 4 would split the first, unless the lesson's block size is 3
    // or more. `positions` must not be empty.
    std::size_t block_length(const LessonRecord& lesson, Block positions) const {
        const bool spans_days = plan_.model.descriptor(lesson).block_size >= long_block_size;
        std::size_t length = 1;
        for (; length < positions.size(); ++length) {
            const PeriodIndex before = positions[length - 1].period;
            if (positions[length].period != before + 1 ||
                (plan_.model.periods[before].last_of_day && !spans_days) ||
                !plan_.movable(lesson, before) || !plan_.movable(lesson, before + 1))
                break;
        }
        return length;
    }

    bool takes_part(const LessonRecord& lesson, Block block) const {
        if (pass_.mode == AssignmentMode::fill)
            return true;
        // Such lessons have a pass of their own, whatever the length of the block; the others are
        // divided by length.
        if (lesson.has(LessonFlag::keep_room))
            return pass_.blocks == Blocks::keep_room;
        return pass_.blocks == (block.size() > 1 ? Blocks::long_ones : Blocks::single_periods);
    }

    void slot_assign(SlotRef use, Block block) {
        switch (pass_.mode) {
        case AssignmentMode::free_room: return free_room_take(use, block);
        case AssignmentMode::yield_wanted: return wanted_room_yield(use, block.front().period);
        case AssignmentMode::cheapest_room: return cheapest_room_take(use, block);
        case AssignmentMode::fill: return home_room_fill(use, block);
        }
    }

    void block_take(RoomRecord& room, SlotRef use, Block block) {
        Flags<CellFlag> flags;
        // Outside the pass for single periods the cells are marked as block-placed, which keeps
        // the improvement pass from moving them.
        flags.set({CellFlag::fixed, CellFlag::block_placed},
                  pass_.blocks != Blocks::single_periods);
        for (const PositionEntry& position : block)
            plan_.room_take(room, position.period, use, flags);
    }

    /// Whether the slot has the room for good. A room that only filled in is given up.
    bool keeps(RoomRecord& room, SlotRef use, PeriodIndex period) {
        // This changes the plan although the method answers a question: after the vacating, the
        // slot counts as having no room here.
        if (use.is_in(room, period) && room.cell(period).has(CellFlag::home_filled))
            plan_.room_vacate(room, period);
        return use.is_in(room, period);
    }

    bool lacks_enough(SlotRef use) const {
        // With 3 of 5 periods needing the room, none placed gives 3 - 0 + 1 = 4 and two placed
        // give 1, so a high threshold admits only the neediest slots.
        const int placed = use.slot().placed;
        const bool urgent = use.lesson.periods_in_room == use.lesson.periods || placed == 0;
        return use.lesson.periods_in_room - placed + urgent >= pass_.threshold;
    }

    void free_room_take(SlotRef use, Block block) {
        if (!lacks_enough(use))
            return;
        RoomRecord* found = nullptr;
        // The search goes on after the first free room, since a later one may already hold the
        // slot, and then nothing is taken. Only rooms before the first free one are flagged as
        // wanted.
        for (RoomRecord& room : plan_.planned_chain(use)) {
            bool free = true;
            for (const PositionEntry& position : block) {
                if (keeps(room, use, position.period))
                    return;
                free = free && plan_.is_free(room, position.period, use.lesson);
                TimetableCell& cell = room.cell(position.period);
                if (pass_.marks_wanted && !found && !cell.empty() && !cell.has(CellFlag::several))
                    cell.flags.set(CellFlag::wanted);
            }
            if (free && !found)
                found = &room;
        }
        if (found)
            block_take(*found, use, block);
    }

    /// For a lesson that needs its room only at some of its periods.
    void wanted_room_yield(SlotRef use, PeriodIndex period) {
        // A lesson that needs the room at none or all of its periods cannot shift the need to
        // another one.
        const LessonRecord& lesson = use.lesson;
        if (lesson.periods_in_room == 0 || lesson.periods_in_room == lesson.periods)
            return;
        const RoomChain rooms = plan_.planned_chain(use);
        RoomRecord* const wanted = RoomPlan::room_held(rooms, use, period);
        if (!wanted || !wanted->cell(period).has(CellFlag::wanted) ||
            wanted->cell(period).has(CellFlag::several))
            return;

        const Block positions = lesson.placed();
        // `position_at` has to point into the same array as `placed`. With four positions and a
        // start at index 2, the others are tried in the order 3, 0, 1.
        const auto start = static_cast<std::size_t>(lesson.position_at(period) - positions.data());
        for (std::size_t step = 1; step < positions.size(); ++step) {
            const PeriodIndex other = positions[(start + step) % positions.size()].period;
            if (RoomPlan::room_held(rooms, use, other) || !plan_.movable(lesson, other))
                continue;
            if (RoomRecord* const free = plan_.room_free(rooms, lesson, other)) {
                plan_.room_vacate(*wanted, period);
                plan_.room_take(*free, other, use);
                return;
            }
            // The flag lets a later visit in this mode move whichever lesson holds the room at
            // that period.
            if (pass_.marks_wanted)
                wanted->cell(other).flags.set(CellFlag::wanted);
        }
    }

    void cheapest_room_take(SlotRef use, Block block) {
        if (plan_.binding(use).without_fallback)
            return;
        // Costs are compared at the first period only; the choice then holds for the whole block.
        const PeriodIndex period = block.front().period;
        RoomRecord* best = nullptr;
        int best_cost = cost::forbidden;
        for (RoomRecord& room : plan_.planned_chain(use)) {
            if (keeps(room, use, period) || use.slot().placed >= use.lesson.periods_in_room)
                return;
            const int own = plan_.room_cost_evaluate(use, room, period, Occupied::allowed);
            const TimetableCell& cell = room.cell(period);
            if (own == cost::forbidden || own > best_cost || cell.lesson == use.lesson.id)
                continue;
            const int others =
                cell.empty() ? 0
                             : plan_.room_cost_evaluate({plan_.model[cell.lesson], cell.slot()},
                                                        room, period, Occupied::allowed);
            // An occupied room qualifies only if it is cheaper for this slot than for its
            // occupant: 3 against 9 does, 9 against 9 does not.
            if (cell.empty() || own < others) {
                best = &room;
                best_cost = own + others;
            }
        }
        if (best)
            block_take(*best, use, block);
    }

    void home_room_fill(SlotRef use, Block block) {
        const Binding& binding = plan_.binding(use);
        if (!binding || binding.without_fallback)
            return;
        const RoomChain homes = plan_.chain(binding.resident->home_room());
        // Each period is treated alone, so the periods of one block may end up in different rooms
        // of the chain.
        for (const PositionEntry& position : block) {
            if (RoomPlan::room_held(plan_.planned_chain(use), use, position.period) ||
                RoomPlan::room_held(homes, use, position.period))
                continue;
            if (RoomRecord* const room = plan_.room_free(homes, use.lesson, position.period))
                plan_.room_take(*room, position.period, use, CellFlag::home_filled);
        }
    }

    RoomPlan& plan_;
    const AssignmentPass& pass_;
};

}  // namespace

void room_assignment_pass(RoomPlan& plan, const AssignmentPass& pass) {
    Assignment assignment(plan, pass);
    week_span_pass(plan.model, [&](LessonRecord& lesson) {
        // A stop takes effect between lessons; the one in hand is finished.
        if (!plan.model.stopped && !lesson.rooms.empty())
            assignment.lesson_assign(lesson);
    });
}

}  // namespace kadro::engine
