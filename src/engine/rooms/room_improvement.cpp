/*
 * Moves lessons from their room cells to cheaper rooms. For each cell `cell_improve` collects the
 * other rooms ordered by cost, takes the lesson out and tries them in turn; where one is occupied,
 * `occupant_move` may send the occupant on to a free room, but no third lesson is moved for that.
 * If nothing succeeds, the lesson returns to its old cell with its old flags.
 */
#include "engine/rooms/room_improvement.h"

#include <algorithm>
#include <array>

#include "engine/cost/cost_array.h"
#include "engine/grid/week_sync.h"
#include "engine/rooms/room_plan.h"

namespace kadro::engine {
namespace {

struct RoomCandidate {
    RoomRecord* room = nullptr;
    int cost = cost::forbidden;
};

struct RoomCandidateList {
    std::array<RoomCandidate, 10> entries{};  ///< cheapest first; the empty ones stand last
    int current_cost = 0;  ///< of the room that the slot has; 0 when that is not of the chain

    /// Returns false for a room that is listed already.
    bool room_candidate_insert(const RoomCandidate& candidate) {
        const auto is_same = [&](const RoomCandidate& entry) {
            return entry.room == candidate.room;
        };
        if (std::any_of(entries.begin(), entries.end(), is_same))
            return false;
        // Equal costs keep the order of the chain: a 5 offered to 2, 5, 8 goes in before the 8.
        // When the list is full, its last entry drops out.
        const auto dearer = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.cost > candidate.cost;
        });
        if (dearer != entries.end()) {
            std::move_backward(dearer, entries.end() - 1, entries.end());
            *dearer = candidate;
        }
        return true;
    }
};

/// The other rooms that the lesson of an occupied cell could have.
RoomCandidateList room_candidates_collect(RoomPlan& plan, const TimetableCell& cell,
                                          PeriodIndex period, Occupied occupied) {
    const SlotRef use{plan.model[cell.lesson], cell.slot()};
    const Binding& binding = plan.binding(use);
    const RoomChain rooms = binding && cell.has(CellFlag::home_filled)
                                ? plan.chain(binding.resident->home_room())
                                : plan.planned_chain(use);
    RoomCandidateList list;
    for (RoomRecord& room : rooms) {
        const int total = plan.room_cost_evaluate(use, room, period, occupied);
        // The present room is the yardstick, not a candidate. A room that is already listed ends
        // the walk along the chain.
        if (use.is_in(room, period))
            list.current_cost = total;
        else if (total != cost::forbidden && !list.room_candidate_insert({&room, total}))
            break;
    }
    return list;
}

/// Moves the lesson in `room` to its best free room, if that loses less than `gain`.
bool occupant_move(RoomPlan& plan, RoomRecord& room, PeriodIndex period, int gain) {
    const TimetableCell cell = room.cell(period);
    if (cell.has(CellFlag::block_placed))
        return false;
    const SlotRef occupant{plan.model[cell.lesson], cell.slot()};
    const RoomCandidate refuge =
        room_candidates_collect(plan, cell, period, Occupied::forbidden).entries.front();
    // With a gain of 6, an occupant going from cost 4 to cost 9 leaves a profit of 1 and is moved;
    // at cost 10 nothing is left and it stays.
    const int cost_now = plan.room_cost_evaluate(occupant, room, period, Occupied::allowed);
    if (!refuge.room || gain + cost_now - refuge.cost <= 0)
        return false;
    plan.room_take(*refuge.room, period, occupant, cell.flags);
    return true;
}

void cell_improve(RoomPlan& plan, RoomRecord& room, PeriodIndex period) {
    // A copy, since vacating the room changes the cell while its lesson, slot and flags are still
    // needed.
    const TimetableCell cell = room.cell(period);
    if (cell.empty() || cell.pinned() || cell.has(CellFlag::block_placed) ||
        !plan.movable(plan.model[cell.lesson], period))
        return;
    const RoomCandidateList list = room_candidates_collect(plan, cell, period, Occupied::allowed);
    if (list.entries.front().cost >= list.current_cost)
        return;

    const SlotRef use{plan.model[cell.lesson], cell.slot()};
    // This has to precede the attempts: the room is then free for an occupant, so that two lessons
    // can swap.
    plan.room_vacate(room, period);
    for (const RoomCandidate& candidate : list.entries) {
        const int gain = list.current_cost - candidate.cost;
        // The list is sorted, so later candidates gain no more.
        if (gain <= 0)
            break;
        if (candidate.room->cell(period).empty() ||
            occupant_move(plan, *candidate.room, period, gain))
            return plan.room_take(*candidate.room, period, use, cell.flags);
    }
    // Reached only when no occupant was moved, so the room is still free.
    plan.room_take(room, period, use, cell.flags);
}

}  // namespace

void room_improvement_pass(RoomPlan& plan) {
    // The lesson passed in is not used; the call serves to work on the grids of its weeks. A
    // lesson moved to a later room is met again in the same sweep.
    const auto improve = [&](LessonRecord&) {
        for (RoomRecord& room : plan.model.rooms)
            for (PeriodIndex period = 0; period < plan.model.periods.size(); ++period)
                if (!plan.model.stopped)
                    cell_improve(plan, room, period);
    };
    week_span_pass(plan.model, improve, WeekSpanCalls::each_representative);
}

}  // namespace kadro::engine
