// What a lesson would cost one of its teachers at each period.
#include <cstdlib>

#include "engine/cost/attendee_terms.h"
#include "engine/cost/trace.h"

namespace kadro::engine {
namespace {

// The running evaluation number goes up to 30000 and then starts again at 1.
constexpr int last_evaluation_number = 30000;
/// The lesson stands at the period, but the teacher's cell does not show it.
constexpr int absent_teacher_cost = 1500;

// Adds one teacher's terms to the cost array. The constructor settles the weights, then add()
// hands walk() one function for half days and one for periods. The weights must be in place before
// add() runs, because the terms read them from weights_ and period_wish_.
class TeacherCosts : AttendeeTerms {
public:
    // A period at which the teacher is busy costs gwsetzl only in a lenient evaluation outside the
    // second placement; in every other case it is forbidden outright.
    TeacherCosts(Model& model, const Evaluation& evaluation, const TeacherRecord& teacher,
                 CostArray& costs)
        : AttendeeTerms(model, evaluation, teacher, costs), teacher_(teacher),
          unavailable_(lenient(model, evaluation) && !model.run.second_placement
                           ? model.weights.gwsetzl
                           : cost::forbidden) {
        const OptimisationWeights& full = model.weights;
        const PhaseIn phase_in(model, teacher);
        // Excess lessons, a missing lunch and successions count in full, while the weights passed
        // through phase_in depend on the teacher. Both limits of lessons per day start from
        // GwlStTg, but only the minimum is phased in.
        weights_ = {.over_maximum = full.GwlStTg,
                    .under_minimum = phase_in(full.GwlStTg),
                    .gap = phase_in(full.GwlHohl),
                    .lunch_missing = full.GwlMitp,
                    .lunch_too_long = phase_in(full.GwlMpMa),
                    .isolated = phase_in(full.gwlnez),
                    .isolated_unwanted = phase_in(full.gwlnez) + (full.gwltag2 + full.gwltag1) / 4,
                    .succession = full.gwlfacf,
                    .succession_of_other = full.gwlfaf0,
                    .empty_half_day = phase_in.empty_half_day_bonus(teacher)};
        period_wish_ = phase_in(full.gwlstup);
    }

    void add() {
        const Request day_wishes = request::any_unwanted | request::negative;
        walk([this](const HalfDayState& half) { return day_cost(half); },
             [this](const Spot& spot, int cost) { return period_cost(spot, cost); },
             model_.weights.gwltag2 == 0 ? day_wishes : 0);
    }

private:
    // A closed half day outranks every wish, and an unwanted one outranks a wanted one. If both
    // unwanted flags are set, their weights add up. A wanted half day earns a bonus: strongly
    // wanted with a gwltagp of 10 gives -30. The first placement ignores that bonus.
    int day_cost(const HalfDayState& half) const {
        const OptimisationWeights& weights = model_.weights;
        if (half.request & request::closed)
            return unavailable_;
        if (half.request & request::any_unwanted)
            return (half.request & request::strongly_unwanted ? weights.gwltag1 : 0) +
                   (half.request & request::unwanted ? weights.gwltag2 : 0);
        return model_.run.first_placement ? 0 : -wanted_steps(half.open_wish()) * weights.gwltagp;
    }

    int period_cost(const Spot& spot, int cost) const {
        const int availability = availability_cost(spot);
        cost += availability;
        // This test comes before the remaining terms because some of them are negative. Were it
        // made on the final sum, a bonus for a wanted period could bring a ruled-out period back
        // under the limit.
        if (availability > cost::saturated || cost > attendee_cost_limit)
            return cost::forbidden;
        return cost + neighbour_cost(spot) +
               stressed(ElementFlag::teacher_option_a,
                        long_gap_cost(spot) + weekly_gaps_cost(spot)) +
               request_cost(spot) + stressed(ElementFlag::teacher_option_b, lunch_cost(spot)) +
               stressed(ElementFlag::teacher_option_c,
                        periods_per_day_cost(spot, spot.counts.day_low - 1)) +
               lone_lesson_cost(spot) +
               stressed(ElementFlag::teacher_option_d, long_run_cost(spot)) +
               owed_afternoon_cost(spot.period) + last_morning_period_cost(spot) + rest_cost(spot);
    }

    /// The options A to D each make one kind of fault count double.
    int stressed(ElementFlag option, int cost) const {
        return teacher_.has(option) ? 2 * cost : cost;
    }

    // The order of the tests matters: each one relies on the cases that those above it have
    // already taken out.
    int availability_cost(const Spot& spot) const {
        const TimetableCell& cell = spot.cell;
        if (!placing_ && cell.lesson == evaluation_.lesson)
            return 0;
        // Must precede the tests that return unavailable_, which may be a mere price: a block of
        // more than two periods is not placed on a fixed cell at all.
        if (placing_ && cell.has(CellFlag::fixed) && evaluation_.block_length > 2)
            return cost::forbidden;
        if (cell.pinned() || holds_part_time_lesson(cell))
            return unavailable_;
        if (cell.empty())
            return !placing_ && is_reference(spot.period) ? absent_teacher_cost : 0;
        if (placing_ || evaluation_.purpose == Purpose::interactive || is_reference(spot.period))
            return unavailable_;
        // Only an occupied cell away from the reference gets here, outside placing and interactive
        // use. The cost array is passed along because the occupant may be noted there as the one
        // to give way.
        return lesson_move_cost(model_, evaluation_, model_[cell.lesson], spot.period.index, costs_)
            .cost;
    }

    int neighbour_cost(const Spot& spot) const {
        int cost = 0;
        if (teacher_.has(ElementFlag::has_succession))
            cost += succession_cost(spot.period, &LessonDescriptor::teacher_succession);
        if (teacher_.has(ElementFlag::has_outlying_lessons))
            cost +=
                travel_cost(spot.period, OutwardTravel::charged_instead) + building_swap_cost(spot);
        return cost;
    }

    /// Two free periods in a row: opened at the margin of the day, or cut short inside it.
    int long_gap_cost(const Spot& spot) const {
        // With a gwl_d_h of 20, an edge length of 3 or more costs 20 and a shorter one nothing. At
        // edge length 0 each neighbour without a lesson earns 20, so two free neighbours give -40.
        const int edge = spot.cell.edge_length();
        if (edge != 0)
            return edge >= 3 ? model_.weights.gwl_d_h : 0;
        return -(!lesson_at(spot.period.previous) + !lesson_at(spot.period.next)) *
               model_.weights.gwl_d_h;
    }

    struct GapForecast {
        int gaps;    ///< of the week
        int factor;  ///< how much the period is to blame
    };

    // Estimates the week's gaps if the lesson moved from the reference to this period. An occupied
    // cell leaves the number as it is. In another half day the gaps opened here are added and
    // those at the old place taken off: 3 gaps, edge 2 here and 1 there give 4 gaps with factor 2.
    GapForecast gap_forecast(const Spot& spot) const {
        const int gaps = teacher_.gaps;
        const int edge = spot.cell.edge_length();
        const int left_edge = own_cell_.edge_length();
        if (!spot.cell.empty())
            return {gaps, edge};
        if (!in_reference_half_day(spot.period))
            return {gaps + edge - left_edge, edge};

        const GapForecast moves_outward{gaps + edge, edge + left_edge};
        if (next_to_reference(spot.period)) {
            // Moving a half day's only lesson by one period cannot change its gaps, nor can a move
            // where both edge lengths are 0.
            if (spot.half.lessons == 1 || (edge == 0 && left_edge == 0))
                return {gaps, edge};
            return edge == 1 ? moves_outward : GapForecast{gaps - 1, edge - 1};
        }
        if (spot.half.lessons == 1)
            return {gaps, left_edge};
        // The edge length equals the distance from the reference, so the lesson moves further out
        // and both edges count. Reference 12, period 15, edge 3, old edge 1 and 2 gaps give 5 gaps
        // with factor 4.
        if (edge != 0 && left_edge != 0 && edge == std::abs(spot.period.index - reference_->index))
            return moves_outward;
        return {gaps + edge - left_edge, edge};
    }

    // Above the maximum the excess is multiplied by the factor; below the minimum the shortfall is
    // charged whatever the factor. The product is cut to a byte before the weight applies: an
    // excess of 2 with factor -1, which gap_forecast can return, counts as 254. A wider type would
    // change the costs.
    int weekly_gaps_cost(const Spot& spot) const {
        const auto [gaps, factor] = gap_forecast(spot);
        int cost = 0;
        if (gaps > teacher_.max_gaps)  // the product is meant to wrap
            cost = static_cast<std::uint8_t>((gaps - teacher_.max_gaps) * factor) * weights_.gap;
        else if (gaps < teacher_.min_gaps)
            cost = (teacher_.min_gaps - gaps) * weights_.gap;
        return moves_double() && !is_reference(spot.period) ? cost / 2 : cost;
    }

    // Unwanted periods are charged at the full gwlstu, wanted ones credited at the phased-in
    // weight. Two steps at 10 cost 20; three wanted steps at 5 give -15.
    int request_cost(const Spot& spot) const {
        const int steps = request_steps(spot.wish);
        return steps * (steps > 0 ? model_.weights.gwlstu : period_wish_);
    }

    int lone_lesson_cost(const Spot& spot) const {
        return model_.run.first_placement
                   ? 0
                   : isolated_period_cost(spot, model_.settings.avoid_more_free_days);
    }

    int long_run_cost(const Spot& spot) const {
        return spot.cell.run_code() * model_.weights.GwlHint;
    }

    /// The school allows each teacher so many lessons in the last period of the morning.
    int last_morning_period_cost(const Spot& spot) const {
        const auto ends_morning = [](const PeriodEntry& period) {
            return period.morning && period.last_of_half_day;
        };
        if (!ends_morning(spot.period))
            return 0;
        // Moving away from a last morning period frees one of the teacher's places, so that lesson
        // must not count against the limit.
        const bool leaves_one = !placing_ && reference_ && ends_morning(*reference_);
        const int excess =
            teacher_.last_morning_lessons - leaves_one - model_.settings.last_morning_period_limit;
        const int weight = model_.weights.LeZuvVo;
        // Below the limit each spare place earns a quarter of the weight: 1 lesson, limit 3 and
        // weight 8 give -4. At the limit an empty cell would gain a lesson, so it costs 8, while
        // an occupied one costs nothing.
        return excess < 0 ? excess * weight / 4 : (excess + spot.cell.empty()) * weight;
    }

    int rest_cost(const Spot& spot) const {
        return spot.cell.has(CellFlag::rest_too_short) ? model_.weights.LeTagRd : 0;
    }

    const TeacherRecord& teacher_;
    const int unavailable_;  ///< the cost of a period at which the teacher is busy or away
    int period_wish_ = 0;
};

}  // namespace

void teacher_period_costs(Model& model, const Evaluation& evaluation, const TeacherRecord& teacher,
                          CostArray& costs) {
    // Counts calls, one per teacher, and must come before the trace, which selects and labels its
    // output by this number.
    if (++model.run.evaluation_number > last_evaluation_number)
        model.run.evaluation_number = 1;
    TeacherCosts(model, evaluation, teacher, costs).add();
    trace_write(model, evaluation, costs, trace_msg::after_teacher, {.teacher = teacher.id});
}

}  // namespace kadro::engine
