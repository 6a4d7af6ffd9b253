// What a lesson would cost at each period for the way its subject lies in the week of a class.
#include <numeric>

#include "engine/cost/terms.h"
#include "engine/cost/trace.h"
#include "engine/grid/class_subjects.h"

namespace kadro::engine {
namespace {

constexpr int last_early_period = 4;
constexpr int one_sided_cost = 5;
constexpr int no_afternoons_cost = 1000;
constexpr int payable_request_limit = 10000;
/// A half-day term above this closes the period, as a saturated entry does.
constexpr int closing_half_day_cost = 11000;
constexpr int strict_doubles_cost = 200;
constexpr int strict_doubles_cost_in_large_coupling = 30;
constexpr int broken_double_price = 400;
constexpr int tolerant_weight = 2;
/// A coupling with more subjects pays less for each.
constexpr std::size_t large_coupling = 20;
constexpr std::size_t huge_coupling = 40;

/// Which part of a double period moves together with the other.
enum class Moved { alone, first_of_two, second_of_two };

// The constructor fixes all that does not depend on the period: the weights, and a copy of the
// item's spread from which the moving periods are removed. add() then asks at each period how the
// subject would lie in the week if the lesson came there, and writes nothing but costs_.
class SubjectCosts {
public:
    SubjectCosts(const Model& model, const Evaluation& evaluation, const ClassSubjectItem& item,
                 CostArray& costs)
        : model_(model), weights_(model.weights), evaluation_(evaluation), costs_(costs),
          lesson_(model[evaluation.lesson]), item_(item), subject_(model[item.subject]),
          spread_(item.spread), placing_(placing(model)) {
        weights_choose();
        if (!placing_ && evaluation.reference != no_period)
            moved_periods_take_out();
        // These sums are taken after the moving periods have left the spread, or the lesson would
        // be compared with itself.
        early_ = periods_up_to(last_early_period);
        total_ = periods_up_to(ItemSpread::max_periods_per_day);
        before_boundary_ = periods_up_to(weights_.stu_n);
    }

    void add() const {
        int half_day_cost = 0;
        for (const PeriodEntry& period : model_.periods) {
            // Valid for all periods up to the next half-day, so the periods must come in order
            // with the first of each half-day leading.
            if (period.first_of_half_day)
                half_day_cost = adjacent_days_cost(period) + afternoon_cost(period);
            CostEntry& entry = costs_[period.index];
            const bool closed = entry.saturated() || half_day_cost > closing_half_day_cost;
            // The half-day cost goes in with the running cost, because period_cost compares the
            // total so far with payable_request_limit.
            const int cost =
                closed ? cost::forbidden : period_cost(period, entry.cost + half_day_cost);
            entry.set(cost >= cost::saturated ? cost::forbidden : cost);
        }
    }

private:
    void weights_choose() {
        const int periods = item_.periods;
        // The fewer periods a subject has, the more a crowded day weighs. With gw2xt at 40, two
        // periods a week give 80 and three give 40.
        twice_a_day_ = weights_.gw2xt * (periods < 3 ? 2 : 1);
        double_fault_ = weights_.gwdop * (periods <= 1 ? 2 : 1);
        next_day_ = periods < 3    ? weights_.gwhint2
                    : periods == 3 ? weights_.gwhint3
                                   : weights_.gwhint4;
        next_but_one_day_ = periods < 3 ? weights_.gwhinv2 : 0;
        // Replaces both weights before the division below, so in a coupling of 21 subjects the
        // tolerant 2 becomes 1, and in one of 41 it becomes 0.
        if (subject_.has(ElementFlag::twice_a_day) || lesson_.has(LessonFlag::twice_a_day))
            twice_a_day_ = double_fault_ = tolerant_weight;
        const std::size_t subjects = lesson_.items.size();
        const int divisor = subjects > huge_coupling ? 4 : subjects > large_coupling ? 2 : 1;
        twice_a_day_ /= divisor;
        double_fault_ /= divisor;
        strictness_ = strictness_cost();
    }

    /// What option D adds to every fault of the double periods.
    int strictness_cost() const {
        if (!subject_.has(ElementFlag::subject_option_d) && !lesson_.has(LessonFlag::option_d))
            return 0;
        if (lenient(model_, evaluation_) && lesson_.items.size() > large_coupling)
            return strict_doubles_cost_in_large_coupling;
        // With the digit at 4 or more and no leniency this makes 200 + 20000, so a fault of the
        // double periods goes beyond saturation and add() closes the period.
        return strict_doubles_cost +
               (model_.settings.double_errors_digit >= 4 ? double_break() : 0);
    }

    // Either a price of 400 or a closed period, depending on how lenient the evaluation is.
    int double_break() const {
        return lenient(model_, evaluation_) ? broken_double_price : cost::forbidden;
    }

    void moved_periods_take_out() {
        const PeriodEntry& reference = model_.periods[evaluation_.reference];
        take_out(reference.index);
        if (evaluation_.double_mode != DoubleMode::with_twin)
            return;
        // Relies on the class terms having marked the reference entry. Without a mark the lesson
        // is treated as moving alone, even if a twin was announced.
        if (costs_[reference.index].flags.has(CostFlag::double_first)) {
            moved_ = Moved::first_of_two;
            take_out(reference.next);
        } else if (costs_[reference.index].flags.has(CostFlag::double_second)) {
            moved_ = Moved::second_of_two;
            take_out(reference.previous);
        }
    }

    void take_out(PeriodIndex period) {
        // no_period must be ruled out first, since the period is then used as an index. A period
        // that the spread does not hold is left alone, so that nothing is taken out twice.
        if (period != no_period && holds(model_.periods[period], model_.periods[period].period_bit))
            item_spread_remove(spread_, model_.periods, period, item_.has(ItemFlag::spans_breaks));
    }

    // `day` may be any period of the day in question; the mask says which of its periods are asked
    // for.
    bool holds(const PeriodEntry& day, PeriodMask any_of) const {
        return (spread_.day_of(day).periods & any_of) != 0;
    }

    int periods_up_to(int number_in_day) const {
        const auto first = spread_.by_number.begin();
        // Includes the number itself: a limit of 4 adds up the entries 0 to 4. The limit must
        // therefore be a valid index of by_number.
        return std::accumulate(first, first + number_in_day + 1, 0);
    }

    int adjacent_days_cost(const PeriodEntry& period) const {
        int cost = spread_.day_set & period.days_two_away ? next_but_one_day_ : 0;
        if (spread_.day_set & period.adjacent_days) {
            // For a Wednesday, with the subject on Tuesday and Thursday and no other day, the
            // next-day cost counts three times. If Friday has it too, it counts once and the cost
            // for two days away is added. The day's own bit is masked out, as same_day_cost deals
            // with that day.
            const bool three_in_a_row = (spread_.day_set & ~period.day_bit) == period.adjacent_days;
            cost += next_day_ * (three_in_a_row ? 3 : 1);
        }
        return cost;
    }

    int afternoon_cost(const PeriodEntry& period) const {
        // A morning period is wrong while the afternoons still lack their minimum, an afternoon
        // period once they have reached their maximum. A maximum of 0 is reached from the start,
        // so then every afternoon costs 1000 more.
        const bool wrong_half = period.morning
                                    ? spread_.afternoon_periods < subject_.min_afternoon_periods
                                    : spread_.afternoon_periods >= subject_.max_afternoon_periods;
        if (!wrong_half)
            return 0;
        return weights_.gwfvn + (subject_.max_afternoon_periods == 0 ? no_afternoons_cost : 0);
    }

    int period_cost(const PeriodEntry& period, int cost) const {
        cost += early_and_late_cost(period) + main_subject_cost(period);
        const Request wish = subject_.requests[static_cast<std::size_t>(period.index)];
        if (!(wish & request::closed))
            cost += request_steps(wish) * weights_.gwzf;
        else if (lenient(model_, evaluation_) && cost <= payable_request_limit)
            cost += weights_.gwsetzl;
        else
            return cost::forbidden;
        // Reached only if the request leaves the period open or has been paid for.
        return cost + same_day_cost(period) + same_number_cost(period) + twin_cost(period);
    }

    /// A subject should not have only early periods, nor only late ones.
    int early_and_late_cost(const PeriodEntry& period) const {
        // With two periods, both among the first four, another early one costs 5 and a late one
        // nothing. A week still empty costs nothing either way.
        const int in_other_part =
            period.number_in_day <= last_early_period ? total_ - early_ : early_;
        return total_ != 0 && in_other_part == 0 ? one_sided_cost : 0;
    }

    /// A main subject belongs at least once up to the school's boundary, and at most once after it.
    int main_subject_cost(const PeriodEntry& period) const {
        if (weights_.stu_n == 0 || !subject_.has(ElementFlag::main_subject))
            return 0;
        // The first period after the boundary is free, and each one already there adds max_na to
        // the next. Before the boundary a bonus is given when all the periods so far lie after it.
        if (period.number_in_day > weights_.stu_n)
            return (total_ - before_boundary_) * weights_.max_na;
        return before_boundary_ == 0 && total_ != 0 ? -weights_.max_bis : 0;
    }

    int same_number_cost(const PeriodEntry& period) const {
        // The first part grows with each day that has the subject at this number. The second is
        // charged once, however many neighbours there are.
        return spread_.by_number[static_cast<std::size_t>(period.number_in_day)] * weights_.gwvert +
               (spread_.week_periods & period.adjacent_periods() ? weights_.gwverth : 0);
    }

    /// Twice a day, and double periods.
    int same_day_cost(const PeriodEntry& period) const {
        // A block brings its own double period, so on a day without the subject it is not charged
        // as a lone period.
        const bool block = placing_ && evaluation_.block_length >= 2;
        if (lesson_.has(LessonFlag::many_doubles) && !block)
            return many_doubles_cost(period);

        // The count leaves out the moving periods. `held` means that this very period has the
        // subject already, so the lesson would change places with its own kind.
        const ItemSpread::Day& day = spread_.day_of(period);
        const bool held = holds(period, period.period_bit);
        const int cost = held ? own_period_cost(period) : 0;
        if (day.count == 0)
            return block ? 0 : moved_ == Moved::alone ? lone_period_cost() : new_double_cost();
        if (day.count == 1)
            return cost + second_period_cost(period, held);
        // The double period is still there after such an exchange.
        if (day.is_double && held)
            return cost;
        if (!day.is_double && day.count == 2)
            return cost + twice_cost();
        // Three or more periods in the day, or a double period and another one. With twice_a_day_
        // at 40, double_fault_ at 30 and no strictness this comes to 40 + 40 + 30 = 110.
        return cost + twice_cost() + twice_a_day_ + double_fault_;
    }

    // Replaces the usual rules for the day: joining a period that stands alone is rewarded,
    // joining a longer group is neutral, and standing apart is a fault.
    int many_doubles_cost(const PeriodEntry& period) const {
        if (holds(period, period.adjacent_periods()))
            return spread_.day_of(period).count <= 1 ? -double_fault_ : 0;
        // Not while placing, when the first half of a double period has to stand alone until the
        // second follows.
        const bool strict = lesson_.has(LessonFlag::option_d) && !placing_;
        return double_fault_ + (strict ? double_fault_ + weights_.gw2xt : 0);
    }

    /// Changing places with another period of the same subject gains nothing.
    int own_period_cost(const PeriodEntry& period) const {
        if (period.index == evaluation_.reference)
            return 0;
        // Within one half-day the exchange is even more pointless, so the other weight is added.
        const bool same_half_day = evaluation_.reference >= period.half_day_first &&
                                   evaluation_.reference <= period.half_day_last;
        return double_fault_ + (same_half_day ? twice_a_day_ : 0);
    }

    /// The day has one period of the subject already; `held`: this very one.
    int second_period_cost(const PeriodEntry& period, bool held) const {
        // A moving double period would be the day's second and third period, unless it lands on
        // the one that is there.
        if (moved_ != Moved::alone)
            return held ? 0 : twice_cost();
        if (!held)
            return holds(period, period.previous_period_bit) ? joined_to_previous_cost(period)
                   : holds(period, period.next_period_bit)   ? joined_to_next_cost(period)
                                                             : twice_cost();
        // The subject's period here goes to the reference in exchange, so what counts is where the
        // reference lies. From another day the count remains one; with this period at 3 and the
        // reference at 2, the subject ends up at both, which makes a double period.
        const PeriodIndex reference = evaluation_.reference;
        if (reference < period.day_first || reference > period.day_last ||
            reference == period.index)
            return lone_period_cost();
        return reference == period.previous ? joined_to_previous_cost(period)
               : reference == period.next   ? joined_to_next_cost(period)
                                            : twice_cost();
    }

    int lone_period_cost() const {
        // A period alone is a fault only as long as the week has fewer double periods than the
        // item asks for.
        return spread_.doubles < item_.min_doubles ? 2 * double_fault_ + strictness_ : 0;
    }

    // A half-day boundary always separates two periods, while a break within it can be spanned if
    // the item permits.
    bool joins_previous(const PeriodEntry& period) const {
        return !period.first_of_half_day &&
               (period.joins_previous || item_.has(ItemFlag::spans_breaks));
    }
    bool joins_next(const PeriodEntry& period) const {
        return !period.last_of_half_day && (period.joins_next || item_.has(ItemFlag::spans_breaks));
    }
    int joined_to_previous_cost(const PeriodEntry& period) const {
        return joins_previous(period) ? new_double_cost() : twice_cost();
    }
    int joined_to_next_cost(const PeriodEntry& period) const {
        return joins_next(period) ? new_double_cost() : twice_cost();
    }
    int new_double_cost() const {
        // A double period that is itself moving has left the spread. With a maximum of 1 it can
        // therefore land elsewhere without a fault, while a second one cannot.
        return spread_.doubles + 1 > item_.max_doubles ? double_fault_ + strictness_ : 0;
    }
    int twice_cost() const { return twice_a_day_ + strictness_; }

    /// The other half of a moving double period needs a place beside this one.
    int twin_cost(const PeriodEntry& period) const {
        if (moved_ == Moved::alone)
            return 0;
        const Flags<CostFlag> there = costs_[period.index].flags;
        // If the class has a double period at 2 and 3, a first half that lands on 3 would need 4
        // for its twin and tear that double apart. The twin also needs a neighbour that may be
        // joined.
        const bool fits = moved_ == Moved::first_of_two
                              ? joins_next(period) && !there.has(CostFlag::double_second)
                              : joins_previous(period) && !there.has(CostFlag::double_first);
        return fits ? 0 : double_break();
    }

    const Model& model_;
    const OptimisationWeights& weights_;
    const Evaluation& evaluation_;
    CostArray& costs_;
    const LessonRecord& lesson_;
    const ClassSubjectItem& item_;
    const SubjectRecord& subject_;
    ItemSpread spread_;  ///< without the periods that move
    const bool placing_;
    // Remains alone while placing, when no twin moves along, and when the reference entry has no
    // double mark.
    Moved moved_ = Moved::alone;

    int twice_a_day_ = 0;
    int double_fault_ = 0;
    int strictness_ = 0;
    int next_day_ = 0;
    int next_but_one_day_ = 0;

    // Periods of the week, by their number in the day.
    int total_ = 0;
    int early_ = 0;
    int before_boundary_ = 0;
};

}  // namespace

void class_subject_costs(Model& model, const Evaluation& evaluation, const ClassSubjectItem& item,
                         CostArray& costs) {
    SubjectCosts(model, evaluation, item, costs).add();
    trace_write(model, evaluation, costs, trace_msg::after_subject,
                {.school_class = item.school_class, .subject = item.subject});
}

}  // namespace kadro::engine
