// The cost terms that classes and teachers share, and the walk over their week.
#pragma once

#include "engine/cost/terms.h"

namespace kadro::engine {

/// A class's or teacher's cost from here on is forbidden.
inline constexpr int attendee_cost_limit = 19000;
inline constexpr int day_cost_limit = 11000;

/// While the first placement fills an element's timetable, its wishes gain weight: none up to half
/// of its periods, the whole at the end.
class PhaseIn {
public:
    PhaseIn(const Model& model, const Attendee& element) {
        if (!model.run.first_placement || element.placed_periods >= element.total_periods)
            return;
        const int share = element.placed_periods * whole / element.total_periods;
        factor_ = std::max(2 * (share - whole / 2), 0);
    }

    int empty_half_day_bonus(const Attendee& element) const {
        return factor_ == 0 && element.change_count == 0 ? 3 : 0;
    }
    int operator()(int weight, int divisor = whole) const {
        return factor_ == whole ? weight : weight * factor_ / divisor;
    }

private:
    static constexpr int whole = 256;
    int factor_ = whole;
};

/// The weights of the shared terms for one walk.
struct AttendeeWeights {
    int over_maximum = 0;   ///< for each period of a day beyond the element's maximum
    int under_minimum = 0;  ///< for each that is missing
    int gap = 0;
    int lunch_missing = 0;
    int lunch_too_long = 0;
    int isolated = 0;
    int isolated_unwanted = 0;  ///< on a day that the element would rather have free
    int succession = 0;
    int succession_of_other = 0;  ///< when only the neighbour has a symbol
    int empty_half_day = 0;       ///< a bonus
};

/// One half-day of an element as it stands.
struct HalfDayState {
    int lessons = 0;
    int day_lessons = 0;
    Request own_request = 0;  ///< of the half-day alone
    Request request = 0;      ///< with that of the whole day

    HalfDayState(const Model& model, const Attendee& element, const PeriodEntry& period) {
        const DayBlock& day = element.day_of(period);
        day_lessons = day.morning_count() + day.afternoon_count();
        lessons = model.periods.afternoon_periods == 0 ? day_lessons
                  : period.morning                     ? day.morning_count()
                                                       : day.afternoon_count();
        own_request = day.half(period.morning);
        request = day.in_force(period.morning);
    }

    bool unwanted() const { return (request & (request::any_against | request::negative)) != 0; }
    /// The day has lessons in both halves.
    bool needs_lunch() const { return lessons != 0 && lessons != day_lessons; }
    /// What is wanted of a half-day that one lesson more or less makes or unmakes.
    Request open_wish() const {
        const bool decides =
            lessons <= 1 && ((own_request & request::any_wanted) != 0 || day_lessons <= 1);
        return decides ? request & request::any_wanted : 0;
    }
};

/// The lessons of a period's half-day and day once the lesson is there: at the least, and at most.
struct DayCounts {
    int half_low = 0;
    int half_high = 0;
    int day_low = 0;
    int day_high = 0;
};

/// The period being valued.
struct Spot {
    const PeriodEntry& period;
    const TimetableCell& cell;
    const HalfDayState& half;
    Request wish;
    DayCounts counts;

    bool strongly_wanted() const { return (wish & request::strongly_wanted) != 0; }
};

/// One evaluation's view of one class or teacher.
class AttendeeTerms {
protected:
    AttendeeTerms(Model& model, const Evaluation& evaluation, const Attendee& element,
                  CostArray& costs);

    /// Adds `day_cost(half)` and `period_cost(spot, cost so far)`, which returns the new cost, to
    /// every entry that is not forbidden.
    template <class DayCost, class PeriodCost>
    void walk(DayCost day_cost, PeriodCost period_cost, Request ignored_requests = 0) {
        const TimeGrid& grid = model_.periods;
        for (PeriodIndex first = 0; first < grid.size(); first = grid[first].half_day_last + 1) {
            HalfDayState half(model_, element_, grid[first]);
            half.request &= static_cast<Request>(~ignored_requests);
            const int day = day_cost(half) - (half.lessons == 0 ? weights_.empty_half_day : 0);
            for (PeriodIndex at = first; at <= grid[first].half_day_last; ++at) {
                int cost = cost::forbidden;
                if (costs_[at].cost <= attendee_cost_limit && day <= day_cost_limit) {
                    const TimetableCell& cell = element_.cell(at);
                    const Spot spot{grid[at], cell, half, element_.request_at(at),
                                    day_counts(grid[at], cell, half)};
                    cost = period_cost(spot, costs_[at].cost + day);
                }
                costs_[at].set(cost >= attendee_cost_limit ? cost::forbidden : cost);
            }
        }
    }

    bool is_reference(const PeriodEntry& period) const {
        return period.index == evaluation_.reference;
    }
    bool in_reference_half_day(const PeriodEntry& period) const {
        return reference_ && period.half_day == reference_->half_day;
    }
    bool on_reference_day(const PeriodEntry& period) const {
        return reference_ && period.day_index == reference_->day_index;
    }
    bool next_to_reference(const PeriodEntry& period) const {
        return reference_ &&
               (period.previous == reference_->index || period.next == reference_->index);
    }
    bool with_twin() const { return evaluation_.double_mode == DoubleMode::with_twin; }
    /// A double period moves as a whole.
    bool moves_double() const {
        return with_twin() && reference_ && costs_[reference_->index].in_double();
    }
    /// None beyond the ends of a half-day.
    LessonId lesson_at(PeriodIndex period) const {
        return period == no_period ? LessonId{} : element_.cell(period).lesson;
    }
    bool holds_part_time_lesson(const TimetableCell& cell) const {
        return !cell.empty() && model_[cell.lesson].has(LessonFlag::valid_in_some_weeks);
    }
    /// The lesson whose period is valued; `class_cell_costs` has none.
    const LessonRecord& lesson() const { return model_[evaluation_.lesson]; }

    DayCounts day_counts(const PeriodEntry& period, const TimetableCell& cell,
                         const HalfDayState& half) const {
        const int h = half.lessons;
        const int d = half.day_lessons;
        if (placing_ || (cell.empty() && !on_reference_day(period)))
            return {h + 1, h + 1, d + 1, d + 1};
        if (is_reference(period) || !on_reference_day(period))
            return {h, h, d, d};
        if (in_reference_half_day(period))
            return cell.empty() ? DayCounts{h, h + 1, d, d + 1} : DayCounts{h - 1, h, d - 1, d};
        return cell.empty() ? DayCounts{h + 1, h + 1, d, d + 1} : DayCounts{h, h, d - 1, d};
    }

    int succession_cost(const PeriodEntry& period, SymbolCode LessonDescriptor::*symbol) const;

    enum class OutwardTravel { charged_too, charged_instead };
    /// Changes of building before and after the period.
    int travel_cost(const PeriodEntry& period, OutwardTravel outward) const;
    /// The lesson would change places with a neighbour that is taught elsewhere.
    int building_swap_cost(const Spot& spot) const;

    int lunch_cost(const Spot& spot) const {
        if (spot.cell.has(CellFlag::lunch_missing) && !spot.strongly_wanted())
            return weights_.lunch_missing;
        const bool changes_half =
            on_reference_day(spot.period) && !in_reference_half_day(spot.period);
        if (spot.cell.has(CellFlag::lunch_too_long) && spot.counts.half_high != 1 && !changes_half)
            return -weights_.lunch_too_long;
        return 0;
    }

    /// `others`: the lessons of the day that count against the minimum.
    int periods_per_day_cost(const Spot& spot, int others) const {
        if (spot.counts.day_high > element_.max_periods_per_day)
            return (spot.counts.day_high - element_.max_periods_per_day) * weights_.over_maximum;
        if (others < element_.min_periods_per_day && element_.min_periods_per_day != 0 &&
            spot.half.day_lessons != 0 && !spot.half.unwanted() &&
            (is_reference(spot.period) || spot.cell.empty()))
            return -(element_.min_periods_per_day - others) * weights_.under_minimum;
        return 0;
    }

    /// `tolerated`: a lone lesson is no fault on a day without a negative request.
    int isolated_period_cost(const Spot& spot, bool tolerated = false) const {
        if (spot.counts.half_low > 2 || moves_double())
            return 0;
        const bool day_wishes_count = model_.weights.gwltag2 != 0;
        if (spot.counts.half_low == 2)
            return !day_wishes_count && spot.counts.half_high == 2 ? -2 * weights_.isolated : 0;
        if (spot.half.unwanted())
            return day_wishes_count ? weights_.isolated_unwanted : weights_.isolated;
        const bool wanted = ((spot.half.request | spot.wish) & request::any_wanted) != 0;
        return wanted || (day_wishes_count && tolerated) ? 0 : weights_.isolated;
    }

    int owed_afternoon_cost(const PeriodEntry& period) const {
        return placing_ && period.morning && element_.afternoon_periods_owed > 0
                   ? model_.weights.gwnona
                   : 0;
    }

    Model& model_;
    const Evaluation& evaluation_;
    const Attendee& element_;
    CostArray& costs_;
    const bool placing_;
    const PeriodEntry* const reference_;  ///< null for none
    /// The element's cell that the lesson is to leave; blank while placing.
    const TimetableCell own_cell_;
    AttendeeWeights weights_;
};

}  // namespace kadro::engine
