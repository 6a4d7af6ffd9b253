/*
 * Prices how a period sits between the lessons directly before and after it in one class's or
 * teacher's day. The constructor fixes what holds for a whole walk; the cost functions then look
 * up the neighbours through lesson_at, which gives no lesson beyond the ends of a half-day, and
 * compare descriptor symbols with those of the evaluated lesson. Positive results are costs,
 * negative ones bonuses.
 */
#include "engine/cost/attendee_terms.h"

namespace kadro::engine {
namespace {

constexpr int same_building_bonus = 20;

}  // namespace

// own_cell_ is computed from placing_ and reference_, so those two must stay declared before it.
// It is a copy and keeps the state at construction.
AttendeeTerms::AttendeeTerms(Model& model, const Evaluation& evaluation, const Attendee& element,
                             CostArray& costs)
    : model_(model), evaluation_(evaluation), element_(element), costs_(costs),
      placing_(placing(model)),
      reference_(evaluation.reference == no_period ? nullptr
                                                   : &model.periods[evaluation.reference]),
      own_cell_(reference_ && !placing_ ? element.cell(evaluation.reference) : TimetableCell{}) {}

// Lessons with the same digit want to be neighbours, lessons with the same letter do not.
int AttendeeTerms::succession_cost(const PeriodEntry& period,
                                   SymbolCode LessonDescriptor::*symbol) const {
    const SymbolCode own = model_.descriptor(lesson()).*symbol;
    const auto beside = [&](LessonId neighbour) {
        // The lesson would leave its present period, so it cannot be its own partner there: a
        // digit pays, a letter has nothing to clash with.
        if (neighbour == evaluation_.lesson)
            return own.is_digit() ? weights_.succession : 0;
        const SymbolCode other =
            neighbour ? model_.descriptor(model_[neighbour]).*symbol : SymbolCode{};
        if (!own)
            return other.is_digit() ? weights_.succession_of_other : 0;
        // Digit 1 beside 1 is free, but beside 2 or an empty period it pays; letter A pays beside
        // A only.
        return (own == other ? own.is_letter() : own.is_digit()) ? weights_.succession : 0;
    };
    return beside(lesson_at(period.previous)) + beside(lesson_at(period.next));
}

// A day should lead from the lower building codes to the higher; a letter is far from everything.
int AttendeeTerms::travel_cost(const PeriodEntry& period, OutwardTravel outward) const {
    const OptimisationWeights& weights = model_.weights;
    const auto change = [&](LessonId from, LessonId to, bool without_break) {
        if (!from || !to)
            return 0;
        const SymbolCode earlier = model_.descriptor(model_[from]).building;
        const SymbolCode later = model_.descriptor(model_[to]).building;
        if (earlier == later) {
            const bool commutes = placing_ && element_.has(ElementFlag::has_home_lessons);
            return -weights.gewdisw - (commutes ? same_building_bonus : 0);
        }
        const int travel = without_break || !model_.settings.travel_in_breaks ? weights.gwdisl : 0;
        if (earlier.value > later.value)
            return travel;
        if (!later.is_letter())
            return weights.gewdisw;
        return travel + (outward == OutwardTravel::charged_too ? weights.gewdisw : 0);
    };
    return change(lesson_at(period.previous), evaluation_.lesson, period.joins_previous) +
           change(evaluation_.lesson, lesson_at(period.next), period.joins_next);
}

int AttendeeTerms::building_swap_cost(const Spot& spot) const {
    if (model_.run.first_placement || !next_to_reference(spot.period))
        return 0;
    // An empty neighbour counts as having no building, so a lesson with a building pays there too.
    const SymbolCode there =
        spot.cell.empty() ? SymbolCode{} : model_.descriptor(model_[spot.cell.lesson]).building;
    return there != model_.descriptor(lesson()).building ? model_.weights.gwdisl : 0;
}

}  // namespace kadro::engine
