// What the rooms of a lesson would cost at each period.
#include <array>

#include "engine/cost/terms.h"
#include "engine/cost/trace.h"
#include "engine/grid/placing.h"
#include "engine/grid/room_chain.h"
#include "engine/model/queries.h"

namespace kadro::engine {
namespace {

// High enough that a free room found later in the chain will usually replace a room that has to be
// taken from another lesson.
constexpr int displacement_cost = 1000;
constexpr int free_spare_places = 5;
/// The requests of a room of more weight than this count in full.
constexpr int heavy_room_weight = 2500;

/// The best room found for one period.
struct RoomCandidate {
    // May be set while the cost is still forbidden. The room is then merely noted as one worth
    // displacing a lesson for, and period_cost treats the period as having no room.
    RoomId room{};
    std::int16_t cost = cost::forbidden;
    bool free = false;
    bool displaces = false;  ///< another lesson has it, and would have to give way
};

using RoomCandidateTable = std::array<RoomCandidate, max_week_days * max_day_periods>;

/// These evaluations only imagine that the lesson has left its rooms.
bool leaves_rooms_alone(const Evaluation& evaluation) {
    return evaluation.purpose != Purpose::optimisation &&
           evaluation.purpose != Purpose::improvement;
}

// Values one room slot of the lesson. rooms_search first walks the chain of alternative rooms and
// keeps the best candidate for each period; add() then turns the candidates into costs, reserving
// each chosen room so that a later slot does not pick it too.
class SlotCosts {
public:
    /// `missing`: the periods of the lesson that still want a room in this slot.
    SlotCosts(Model& model, const Evaluation& evaluation, int slot, int missing, CostArray& costs)
        : model_(model), evaluation_(evaluation), costs_(costs), lesson_(model[evaluation.lesson]),
          own_room_(model[lesson_.slot(slot).room]),
          pupils_(lesson_student_count(model, lesson_, slot)),
          cap_(lenient(model, evaluation) && !model.run.second_placement ? model.weights.gwsetzs
                                                                         : cost::forbidden),
          without_room_(std::min(missing * own_room_.occupancy_weight, cap_)),
          request_weight_(request_weight()) {}

    void add() {
        rooms_search();
        // Saturation has to be tested afresh for each period, since period_cost can close the twin
        // of a displaced double period along the way.
        for (PeriodIndex period = 0; period < costs_.size(); ++period)
            if (!costs_[period].saturated()) {
                // A forbidden room cost replaces the sum. Added to a preference of -6000 it would
                // give 14000, which is below saturation, and the period would be open again.
                const int cost = period_cost(period);
                costs_[period].set_saturating(cost > cost::saturated ? cost
                                                                     : costs_[period].cost + cost);
            }
    }

private:
    int request_weight() const {
        const int weight = own_room_.occupancy_weight;
        const int full = model_.weights.gwzs;
        // With gwzs at 100, a room of weight 40 gives min(125, 100, 20) = 20, while one of weight
        // 3000 gives the full 100.
        return weight > heavy_room_weight ? full : std::min({full * weight / 32, full, weight / 2});
    }

    void rooms_search() {
        std::array<RoomId, max_chain_rooms> tried{};
        auto tried_end = tried.begin();
        int charge = 0;
        int alternatives = 0;
        // A lesson that must keep its room is offered the first room of the chain and no
        // alternative.
        const int limit = lesson_.has(LessonFlag::keep_room) ? 1 : max_chain_rooms;
        for (RoomRecord& room : RoomChain(model_, own_room_.id, limit)) {
            // A room met for the second time means that the chain has come round to where it was,
            // so the search ends.
            if (std::find(tried.begin(), tried_end, room.id) != tried_end)
                return;
            *tried_end++ = room.id;
            // A capacity of 0 sets no limit. A room that is too small is passed over without
            // raising the charge for the next.
            if (room.capacity != 0 && room.capacity < pupils_)
                continue;
            room_offer(room, std::min(charge + size_cost(room), without_room_));
            // This is the charge for the next room. With gwausw at 50 the first room offered costs
            // 0, the next four 50 each and the four after them 51, so that earlier alternatives
            // win.
            charge = model_.weights.gwausw + alternatives++ / 4;
            // From here on any room would be dearer than having none.
            if (charge > without_room_)
                return;
        }
    }

    int size_cost(const RoomRecord& room) const {
        // For 24 pupils and 35 places the surplus is 35 - 24 - 5 = 6, which costs three times
        // gwkap, but at most half the price of having no room.
        const int surplus = room.capacity - pupils_ - free_spare_places;
        if (pupils_ == 0 || surplus <= 0)
            return 0;
        return std::min(surplus / 2 * model_.weights.gwkap, without_room_ / 2);
    }

    /// The cell as it is once the lesson has left the reference period.
    TimetableCell cell_of(const RoomRecord& room, PeriodIndex period) const {
        // Works on a copy, so the model still shows the lesson in its room. This matters for the
        // evaluations that only imagine the move; an optimising one has already taken the lesson
        // out.
        TimetableCell cell = room.cell(period);
        if (period == evaluation_.reference && cell.lesson == lesson_.id && !placing(model_)) {
            cell.lesson = {};
            cell.flags.clear(CellFlag::fixed);
        }
        return cell;
    }

    void room_offer(const RoomRecord& room, int cost) {
        for (PeriodIndex period = 0; period < costs_.size(); ++period) {
            RoomCandidate& best = candidates_[static_cast<std::size_t>(period)];
            const TimetableCell cell = cell_of(room, period);
            // On equal cost the room offered earlier keeps the period.
            if (costs_[period].saturated() || cell.pinned() || cost >= best.cost)
                continue;
            // Noted before the reserved test and only while no room is set, so once an earlier
            // room of the chain was free, no lesson is displaced for a later one.
            if (evaluation_.run_kind == RunKind::exchange && !best.room &&
                period != evaluation_.reference && room.indispensable())
                best.room = room.id;  // only the first such room is worth displacing a lesson
            if (cell.has(CellFlag::reserved))
                continue;
            if (cell.empty() || cell.lesson == lesson_.id ||
                period_admissible_test(model_, model_[cell.lesson], period,
                                       evaluation_.exchange_classes))
                best = {.room = room.id, .cost = capped(cost), .free = true};
            else if (best.room == room.id && !best.free)
                best = {
                    .room = room.id, .cost = capped(cost + displacement_cost), .displaces = true};
        }
    }

    // The limit is applied before narrowing, so that a large sum cannot wrap round in 16 bits.
    std::int16_t capped(int cost) const { return static_cast<std::int16_t>(std::min(cost, cap_)); }

    int period_cost(PeriodIndex period) {
        const RoomCandidate& best = candidates_[static_cast<std::size_t>(period)];
        if (best.cost > cost::saturated)
            return without_room_;
        RoomRecord& room = model_[best.room];
        // Marks the room for this period at once, so that room_offer passes it over for the slots
        // that follow.
        room_cell_reserve(room, period);
        int cost = best.cost + request_cost(room, period);
        if (best.displaces) {
            const MoveCost move = lesson_move_cost(
                model_, evaluation_, model_[room.cell(period).lesson], period, costs_);
            // The room was the only candidate kept for this period, so if its lesson cannot be
            // displaced the period is closed.
            if (move.verdict != MoveVerdict::displaced)
                return cost::forbidden;
            cost += move.cost;
        }
        return cost;
    }

    int request_cost(const RoomRecord& room, PeriodIndex period) const {
        const int steps = request_steps(room.request_at(period));
        // A wish against the period is always charged, but a wish for it earns its bonus only
        // where the room would otherwise stand empty.
        return steps > 0 || cell_of(room, period).empty() ? steps * request_weight_ : 0;
    }

    // The constructor initialises the fields in the order they stand in here: own_room_ and cap_
    // must come before without_room_, and own_room_ before request_weight_.
    Model& model_;
    const Evaluation& evaluation_;
    CostArray& costs_;
    const LessonRecord& lesson_;
    const RoomRecord& own_room_;
    const int pupils_;  ///< 0 when capacities do not matter
    const int cap_;
    const int without_room_;
    const int request_weight_;
    // Indexed by period, so the cost array may not be longer than this table.
    RoomCandidateTable candidates_{};
};

void room_costs_evaluate(Model& model, const Evaluation& evaluation, CostArray& costs) {
    const LessonRecord& lesson = model[evaluation.lesson];
    const bool imagined =
        !placing(model) && evaluation.reference != no_period && leaves_rooms_alone(evaluation);
    for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
        const bool gives_up_room =
            imagined && lesson_room_find(model, lesson.id, evaluation.reference, slot);
        // A lesson with 4 room periods, all placed, misses none and would not be valued. If it is
        // imagined to leave the reference, and a room is found for it there, the count becomes 1
        // and the slot is valued.
        const int missing = lesson.periods_in_room - lesson.slot(slot).placed + gives_up_room;
        if (missing > 0 && lesson.slot(slot).room)
            SlotCosts(model, evaluation, slot, missing, costs).add();
    }
    trace_write(model, evaluation, costs, trace_msg::after_rooms, {.room = lesson.slot(1).room});
}

}  // namespace

// An optimising evaluation really gives the rooms up and chooses them again, which is how a period
// comes by a room that has become free since it was placed.
void lesson_room_costs_evaluate(Model& model, const Evaluation& evaluation, CostArray& costs) {
    if (!evaluation.in_matrix_row)
        room_marks_reset(model);
    LessonRecord& lesson = model[evaluation.lesson];
    const PositionEntry* position = lesson.position_at(evaluation.reference);
    // In these cases there is no room to give up, or the purpose does not allow it, so the model
    // is valued as it stands.
    if (placing(model) || leaves_rooms_alone(evaluation) || evaluation.reference == no_period ||
        !position)
        return room_costs_evaluate(model, evaluation, costs);

    // From here to lesson_place there must be no early return, or the lesson would be left without
    // its rooms. `position` is read again afterwards, which relies on rooms_only leaving the
    // lesson's position entries in place.
    lesson_unplace(model, lesson, evaluation.reference, {.mode = PlaceMode::rooms_only});
    room_costs_evaluate(model, evaluation, costs);
    lesson_place(
        model, lesson, evaluation.reference,
        {.fixed = position->fixed, .mode = PlaceMode::rooms_only, .run_kind = RunKind::again});
}

}  // namespace kadro::engine
