// What valuing a lesson for a class, and valuing a free period of it, have in common.
#pragma once

#include "engine/cost/attendee_terms.h"

namespace kadro::engine {

/// The weights of the three positive requests, which do not grow evenly for a class.
struct WishWeights {
    int slight = 0;  ///< +1; +2 counts twice as much
    int strong = 0;  ///< +3

    int of(Request wish) const {
        return wish & request::strongly_wanted ? strong : wanted_steps(wish) * slight;
    }
};

class ClassTerms : protected AttendeeTerms {
protected:
    ClassTerms(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
               CostArray& costs);

    void double_marks_note(PeriodIndex period, const TimetableCell& cell) const {
        if (cell.has_mark(class_mark::double_first))
            costs_[period].flags.set(CostFlag::double_first);
        if (cell.has_mark(class_mark::double_second))
            costs_[period].flags.set(CostFlag::double_second);
    }

    /// Whether the cell before or after the reference period, in its half-day, is empty (or not).
    bool reference_has_neighbour(bool empty) const;

    /// Two double periods that overlap cannot change places.
    int twin_overlap_cost(const PeriodEntry& period) const {
        return with_twin() && in_reference_half_day(period) && !is_reference(period) ? weights_.gap
                                                                                     : 0;
    }

    /// Spreads the lunch breaks of all classes over the periods for lunch.
    int lunch_load_cost(const Spot& spot) const {
        const bool marked =
            spot.cell.flags.has_any({CellFlag::lunch_missing, CellFlag::lunch_too_long});
        return marked && !spot.strongly_wanted() && spot.half.needs_lunch()
                   ? spot.period.lunch_balance
                   : 0;
    }

    const ClassRecord& class_;
    WishWeights period_wish_;
    WishWeights day_wish_;
};

}  // namespace kadro::engine
