// What a lesson would cost one of its classes at each period.
#include <optional>

#include "engine/cost/class_terms.h"
#include "engine/cost/trace.h"
#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

constexpr int sharing_weight = 30;
constexpr int letter_group_bonus = 300;
constexpr int surplus_group_period_cost = 6000;
// Together with the 6000 above this makes exactly attendee_cost_limit, so the surcharge alone
// never carries a period past that limit.
constexpr int surplus_group_period_limit = 13000;
constexpr int part_time_inner_period_cost = 50;

/// A term that can rule the period out has no value then.
using Verdict = std::optional<int>;

/// Equal digits and different letters may share a class.
bool symbols_may_share(char own, char other) {
    // 1 goes with 1 but not with 2; A goes with B but not with A or 1. A lesson without a symbol
    // shares with none. The caller makes sure that own is not 0.
    return other != 0 && (own <= '9' ? own == other : own != other && other > '9');
}

// Meant for a single add() per object: the costs are changed in place, so a second call would
// charge everything again.
class ClassCosts : ClassTerms {
public:
    ClassCosts(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
               CostArray& costs)
        : ClassTerms(model, evaluation, school_class, costs), lesson_(lesson()),
          descriptor_(model.descriptor(lesson_)),
          single_beside_free_(with_twin() && !own_cell_.has_mark(class_mark::in_double) &&
                              reference_has_neighbour(true)) {}

    void add() {
        // Comes before the walk, which reads these sums as its starting costs and applies the
        // limit to them.
        if (lesson_.numbered_group != 0)
            sequence_costs_add();
        walk([this](const HalfDayState& half) { return day_cost(half); },
             [this](const Spot& spot, int cost) { return period_cost(spot, cost); });
    }

private:
    /// The lessons of a numbered group keep the order 1, 5, 9 over the week.
    void sequence_costs_add() const {
        // Relies on the grid running in week order. A lesson standing at the period itself already
        // counts as seen there. An early lesson placed after both a middle and a last one has two
        // faults and pays 6 * gwzu; a last lesson before either of the others pays the same. A
        // lesson's own kind never enters its faults, so its present place does not distort them.
        bool first_seen = false;
        bool middle_seen = false;
        bool last_seen = false;
        for (const PeriodEntry& period : model_.periods) {
            const LessonId there = lesson_at(period.index);
            if (there && model_[there].numbered_group == lesson_.numbered_group) {
                const LessonRecord& other = model_[there];
                (other.has(LessonFlag::early_in_week) ? first_seen
                 : other.has(LessonFlag::mid_week)    ? middle_seen
                                                      : last_seen) = true;
            }
            const int faults = lesson_.has(LessonFlag::early_in_week) ? middle_seen + last_seen
                               : lesson_.has(LessonFlag::mid_week)    ? !first_seen + last_seen
                                                                      : !first_seen + !middle_seen;
            CostEntry& entry = costs_[period.index];
            entry.set(entry.cost + faults * 3 * model_.weights.gwzu);
        }
    }

    int day_cost(const HalfDayState& half) const {
        if (half.request & request::closed)
            return cost::forbidden;
        if (half.request & request::any_unwanted)
            return unwanted_steps(half.request) * model_.weights.gwktag;
        // open_wish passes a wish on only while the half-day has at most one lesson; with two
        // there, one more or less no longer decides it.
        return -day_wish_.of(half.open_wish());
    }

    int period_cost(const Spot& spot, int cost) const {
        // Stands before the early returns, so it also runs for periods that are ruled out below.
        double_marks_note(spot.period.index, spot.cell);

        bool shared = false;
        if (descriptor_.collision_symbol != 0) {
            shared = cell_shared(spot);
            if (placing_ && !shared && !spot.cell.empty())
                return cost::forbidden;
            // A cell that can be shared ends up 60 cheaper than an empty one, which steers lessons
            // with a symbol together.
            if (placing_)
                cost += shared ? -sharing_weight : sharing_weight;
        }
        if (!cell_available(spot, shared))
            return cost::forbidden;
        // !group asks whether there is a verdict at all; a cost of 0 passes. It must be tested
        // before the value is read.
        const Verdict group = class_group_cost(spot, cost);
        if (!group || cost + *group > attendee_cost_limit)
            return cost::forbidden;

        cost += *group + twin_overlap_cost(spot.period) + neighbour_cost(spot) + gap_cost(spot);
        // Checked before the wishes and bonuses below are added, so that they cannot pull a period
        // back under the limit.
        if (cost > attendee_cost_limit)
            return cost::forbidden;
        // While placing, day_low already includes the new lesson, hence the 1 taken off. With a
        // minimum of 5 and three lessons on the day, day_low is 4, others is 3, and a free cell
        // earns 2 * under_minimum.
        return cost + request_cost(spot) + lunch_load_cost(spot) + lunch_cost(spot) +
               periods_per_day_cost(spot, spot.counts.day_low - (placing_ ? 1 : 0)) +
               lone_lesson_cost(spot) + margin_cost(spot) + part_time_cost(spot) +
               main_subject_cost(spot) + half_day_balance_cost(spot.period) +
               owed_afternoon_cost(spot.period);
    }

    /// For a lesson with a collision symbol: it can stand beside those in the cell.
    bool cell_shared(const Spot& spot) const {
        if (!placing_)
            return is_reference(spot.period) && (evaluation_.purpose == Purpose::summary ||
                                                 evaluation_.purpose == Purpose::improvement);
        return !spot.cell.empty() &&
               all_cell_lessons(model_, class_, spot.period.index, [&](const LessonRecord& other) {
                   return symbols_may_share(descriptor_.collision_symbol,
                                            model_.descriptor(other).collision_symbol);
               });
    }

    /// Outside the placing an occupied cell is no obstacle: its lesson takes the other period.
    bool cell_available(const Spot& spot, bool shared) const {
        if (spot.wish & request::closed)
            return false;
        // Precedes the pinned test because in a shared cell no lesson has to give way.
        if (shared && !spot.cell.empty())
            return true;
        if (spot.cell.pinned() || holds_part_time_lesson(spot.cell))
            return false;
        // A lesson cannot change places with itself, so another period that it already occupies is
        // ruled out; its reference period stays available.
        return spot.cell.empty() ||
               (!placing_ && (is_reference(spot.period) || spot.cell.lesson != lesson_.id));
    }

    Verdict class_group_cost(const Spot& spot, int cost) const {
        if (!class_.class_group)
            return 0;
        const ClassGroupItem& group = model_.class_groups[class_.class_group];
        const ClassGroupPeriod& use = group.at(spot.period.index);
        if (!is_digit_group(class_.group_code))
            return use.used() && (placing_ || model_.settings.stop_percentage != 0)
                       ? -letter_group_bonus
                       : 0;
        if (!use.used())
            return new_group_period_cost(group, cost);
        // A period with conflicting group codes takes no new lesson; one that already stands there
        // may remain, at no cost.
        if (use.conflict)
            return !placing_ && is_reference(spot.period) ? Verdict(0) : std::nullopt;
        return use.value == class_.group_code ? Verdict(-model_.weights.gwklgru) : std::nullopt;
    }

    Verdict new_group_period_cost(const ClassGroupItem& group, int cost) const {
        const int reluctance = lesson_.has(LessonFlag::option_s) ? 3 * model_.weights.gwklgru : 0;
        // The code is a digit here, since class_group_cost has dealt with the letter groups
        // before. With a level of 4, the surcharge starts when the counter has reached 4.
        const auto digit = static_cast<std::size_t>(class_.group_code);
        if (!placing_ || group.counters[digit] < group.levels[digit])
            return reluctance;
        if (cost + reluctance > surplus_group_period_limit)
            return std::nullopt;
        return reluctance + surplus_group_period_cost;
    }

    int neighbour_cost(const Spot& spot) const {
        int cost = 0;
        if (class_.has(ElementFlag::has_succession))
            cost += succession_cost(spot.period, &LessonDescriptor::class_succession);
        if (class_.has(ElementFlag::has_outlying_lessons))
            cost += travel_cost(spot.period, OutwardTravel::charged_too) +
                    building_order_cost(spot.period) + building_swap_cost(spot);
        return cost;
    }

    /// The first placement starts the day in the main building and ends it elsewhere.
    int building_order_cost(const PeriodEntry& period) const {
        if (!model_.run.first_placement)
            return 0;
        // In period 2 of an eight-period day, a lesson with a building symbol pays 6 * gwdisez,
        // one without it 1 * gwdisez.
        const int distance = descriptor_.building
                                 ? model_.periods.periods_per_day - period.number_in_day
                                 : period.number_in_day - 1;
        return distance * model_.weights.gwdisez;
    }

    int gap_cost(const Spot& spot) const {
        const bool twin_closes_it = with_twin() &&
                                    spot.cell.has_mark(class_mark::double_continuation) &&
                                    !single_beside_free_;
        const bool opens =
            spot.cell.has(CellFlag::gap) && !spot.strongly_wanted() && !twin_closes_it;
        // A cell may open and fill at once; the two then cancel out.
        const bool fills = placing_ && spot.cell.has_mark(class_mark::edge);
        return (opens - fills) * weights_.gap;
    }

    int request_cost(const Spot& spot) const {
        if (spot.wish & request::any_unwanted)
            return unwanted_steps(spot.wish) * model_.weights.gwkstu;
        // Wishes earn a bonus only while placing, whereas unwanted periods cost something at any
        // time and take precedence over a wish.
        return placing_ ? -period_wish_.of(spot.wish) : 0;
    }

    /// The first placement seeks out empty days and half-days; later a lone lesson is a fault.
    int lone_lesson_cost(const Spot& spot) const {
        if (!model_.run.first_placement)
            return isolated_period_cost(spot);
        if (spot.counts.half_low > 2)
            return 0;
        // An empty day counts twice, as its half-day is empty too; an empty half-day on a day with
        // lessons counts once.
        return -((spot.half.day_lessons == 0) + (spot.half.lessons == 0)) * model_.weights.gwsetzk;
    }

    int margin_cost(const Spot& spot) const {
        const OptimisationWeights& weights = model_.weights;
        // The first matching flag decides, so a lesson with several of them is charged for one
        // only.
        if (lesson_.has(LessonFlag::marginal_subject))
            return off_margin_cost(spot, weights.gwrsl, weights.gwrs1l);
        if (lesson_.has(LessonFlag::optional_subject))
            return off_margin_cost(spot, weights.gwffl, weights.gwff1l);
        if (lesson_.has(LessonFlag::not_at_margin)) {
            const bool at_margin =
                !spot.cell.has_mark(class_mark::edge) &&
                (!placing_ || spot.period.first_of_half_day || spot.period.last_of_half_day);
            return at_margin ? weights.GwNiRnd : 0;
        }
        const bool behind_margin =
            spot.cell.has_mark(class_mark::free_margin) && !(spot.wish & request::any_wanted);
        return behind_margin ? weights.gwrfr : 0;
    }

    /// For a subject that belongs at the end of a half-day, or at least at its start.
    int off_margin_cost(const Spot& spot, int not_last, int inside) const {
        // For a single lesson in a six-period morning, the first placement charges nothing for
        // period 6, not_last for 1, inside for 5, and both for 2 to 4. The start of an afternoon
        // is free.
        const PeriodEntry& period = spot.period;
        if (period.last_of_half_day)
            return 0;
        if (period.first_of_half_day)
            return period.first_of_day ? not_last : 0;
        if (with_twin() && own_cell_.has_mark(class_mark::in_double)) {
            // With one half in the last period but one, the twin can take the last, so the double
            // reaches the margin.
            if (period.last_but_one_of_half_day)
                return 0;
            if (period.previous == period.half_day_first)
                return not_last;
        }
        if (model_.run.first_placement)
            return inside + (period.last_but_one_of_half_day ? 0 : not_last);
        if (spot.cell.has_mark(class_mark::edge) || spot.cell.has(CellFlag::gap))
            return inside + not_last;
        return period.morning && !lesson_at(period.previous) ? not_last : 0;
    }

    /// A lesson that some weeks lack would leave a gap in them.
    int part_time_cost(const Spot& spot) const {
        // At either end of a half-day, a week without the lesson leaves no gap.
        if (lesson_.has(LessonFlag::valid_in_all_weeks) || spot.period.first_of_half_day ||
            spot.period.last_of_half_day)
            return 0;
        return spot.cell.has_mark(class_mark::edge) || spot.strongly_wanted()
                   ? part_time_inner_period_cost
                   : 0;
    }

    int main_subject_cost(const Spot& spot) const {
        if (!lesson_.has(LessonFlag::main_subject))
            return 0;
        return (spot.cell.has(CellFlag::main_subject_limit) ? model_.weights.gwmaxh : 0) +
               (spot.cell.has_mark(class_mark::main_subject_run) ? model_.weights.gw3hh : 0);
    }

    int half_day_balance_cost(const PeriodEntry& period) const {
        // With 12 morning and 8 afternoon lessons the lead is 4, so morning periods cost gwkvn and
        // afternoon ones nothing; at a lead of 0 neither pays.
        const int lead = class_.morning_lessons - class_.afternoon_lessons;
        return placing_ && (period.morning ? lead > 0 : lead < 0) ? model_.weights.gwkvn : 0;
    }

    // Has to stay declared before descriptor_, which is looked up from it during construction.
    const LessonRecord& lesson_;
    const LessonDescriptor& descriptor_;
    /// A single period moves with a free one for its twin.
    const bool single_beside_free_;
};

}  // namespace

// Adds to what costs already holds, so calls for several classes of a lesson sum up. An entry that
// comes in above attendee_cost_limit leaves as forbidden, whatever bonuses this class would give.
void class_period_costs(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                        CostArray& costs) {
    ++model.run.evaluation_number;
    ClassCosts(model, evaluation, school_class, costs).add();
    trace_write(model, evaluation, costs, trace_msg::after_class,
                {.school_class = school_class.id});
}

}  // namespace kadro::engine
