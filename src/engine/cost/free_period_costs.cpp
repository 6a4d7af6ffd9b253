// What a class would lose by having its free period at each period of the week.
#include "engine/cost/class_terms.h"
#include "engine/cost/trace.h"

namespace kadro::engine {
namespace {

// The constructor settles what is the same for the whole week. For each period, period_cost then
// imagines that the free period and the lesson there change places, and gathers the facts in a
// Spot for the small terms. A loss for the class is positive, a gain negative.
class FreePeriodCosts : ClassTerms {
public:
    FreePeriodCosts(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                    CostArray& costs)
        : ClassTerms(model, evaluation, school_class, costs), other_free_(other_free_cost()),
          beside_lesson_(reference_has_neighbour(false)) {}

    void add() const {
        for (const PeriodEntry& period : model_.periods) {
            CostEntry& entry = costs_[period.index];
            const int cost = entry.saturated() ? cost::forbidden : period_cost(period, entry.cost);
            entry.set(cost >= attendee_cost_limit ? cost::forbidden : cost);
        }
    }

private:
    /// Exchanging two free periods makes sense only beside lessons that move with them.
    int other_free_cost() const {
        // A forbidden result closes every other empty cell in period_cost, while a lower one is
        // added as a price.
        if (evaluation_.purpose == Purpose::interactive)
            return cost::forbidden;
        if (evaluation_.double_mode == DoubleMode::coupled)
            return model_.weights.gwklfen;
        return with_twin() ? 0 : cost::forbidden;
    }

    int period_cost(const PeriodEntry& period, int cost) const {
        const TimetableCell& cell = class_.cell(period.index);
        if (!is_reference(period)) {
            // A pinned lesson cannot leave its cell, so the free period cannot come here.
            if (cell.pinned() || (cell.empty() && other_free_ > cost::saturated))
                return cost::forbidden;
            cost += twin_overlap_cost(period) + (cell.empty() ? other_free_ : 0);
        }
        const HalfDayState half(model_, class_, period);
        const Spot spot{period, cell, half, class_.request_at(period.index),
                        counts_when_freed(period, half)};
        return cost + gap_cost(spot) + day_length_cost(spot) + unmet_wish_cost(spot) +
               (cell.has(CellFlag::lunch_too_long) ? weights_.lunch_too_long : 0) -
               lunch_load_cost(spot);
    }

    // The lesson that makes way goes to the reference, so its half-day loses one unless the
    // reference lies in it. With 4 lessons in the morning, 6 in the day and the reference in the
    // same day's afternoon, the counts are 3, 4, 6 and 6.
    DayCounts counts_when_freed(const PeriodEntry& period, const HalfDayState& half) const {
        const bool loses = !in_reference_half_day(period) && half.lessons >= 1;
        return {half.lessons - loses, half.lessons,
                half.day_lessons - (loses && !on_reference_day(period)), half.day_lessons};
    }

    int gap_cost(const Spot& spot) const {
        const bool inner = !spot.period.first_of_half_day && !spot.period.last_of_half_day;
        // Beside the reference the gap is charged whatever mark this cell has, unless the
        // reference cell is itself marked as an edge. In all other cases the edge mark of this
        // cell decides.
        if (inner && next_to_reference(spot.period) && !own_cell_.has_mark(class_mark::edge))
            return weights_.gap;
        const bool twin_closes_it =
            with_twin() && spot.cell.has_mark(class_mark::double_continuation) && !beside_lesson_;
        return spot.cell.has_mark(class_mark::edge) && !twin_closes_it ? weights_.gap : 0;
    }

    int day_length_cost(const Spot& spot) const {
        // Freeing a period of an overlong day is a gain. With a minimum of 4, a day of 4 lessons
        // would fall to 3 and is charged, but not if it is the day of the reference.
        if (spot.counts.day_high > class_.max_periods_per_day)
            return -weights_.over_maximum;
        return spot.counts.day_low < class_.min_periods_per_day ? weights_.under_minimum : 0;
    }

    // The class gives up a period it wished to have lessons in. The wish for the half-day counts
    // as lost once at most one lesson would remain there.
    int unmet_wish_cost(const Spot& spot) const {
        return period_wish_.of(spot.wish) +
               (spot.counts.half_low <= 1 ? day_wish_.of(spot.half.request) : 0);
    }

    const int other_free_;
    const bool beside_lesson_;  ///< the free period has a lesson for its twin
};

}  // namespace

void class_cell_costs(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                      CostArray& costs) {
    FreePeriodCosts(model, evaluation, school_class, costs).add();
    trace_write(model, evaluation, costs, "BWNU");
}

}  // namespace kadro::engine
