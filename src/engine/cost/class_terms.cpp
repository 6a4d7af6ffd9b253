/*
 * Prepares what both ways of valuing a class have in common, before either looks at the periods.
 * The constructor fills the weights, a good part of them through PhaseIn, and copies the double
 * marks of the reference cell into the cost entry there.
 */
#include "engine/cost/class_terms.h"

namespace kadro::engine {
namespace {

// These two stay well below their full weights until the class's last period is placed.
constexpr int gap_phase_in_divisor = 1028;
constexpr int strong_wish_phase_in_divisor = 512;

}  // namespace

ClassTerms::ClassTerms(Model& model, const Evaluation& evaluation, const ClassRecord& school_class,
                       CostArray& costs)
    : AttendeeTerms(model, evaluation, school_class, costs), class_(school_class) {
    const OptimisationWeights& full = model.weights;
    const PhaseIn phase_in(model, school_class);
    // With this option the gap weight is 0, which also silences twin_overlap_cost, as it charges
    // the same weight.
    const bool minds_gaps = !school_class.has(ElementFlag::class_option_p);
    weights_ = {.over_maximum = full.gwksttg,
                .under_minimum = phase_in(full.gwksttg),
                .gap = minds_gaps ? phase_in(full.gwklfen, gap_phase_in_divisor) : 0,
                .lunch_missing = full.gwkmitp,
                .lunch_too_long = phase_in(full.gwkmpma),
                .isolated = phase_in(full.gwknez),
                .isolated_unwanted = phase_in(full.gwknez) + full.gwzk,
                .succession = full.gwkfacf,
                .succession_of_other = full.gwkfaf0,
                .empty_half_day = phase_in.empty_half_day_bonus(school_class)};
    period_wish_ = {phase_in(full.gwkstup), phase_in(full.gwkstp3, strong_wish_phase_in_divisor)};
    day_wish_ = {phase_in(full.gwktagp), phase_in(full.gwktgp3)};
    // The subject terms and lesson_move_cost later read these marks to tell which half of a double
    // period is moving.
    if (reference_)
        double_marks_note(reference_->index, own_cell_);
}

bool ClassTerms::reference_has_neighbour(bool empty) const {
    // A neighbour that does not exist matches neither question, so both questions can be answered
    // with false.
    const auto matches = [&](PeriodIndex period) {
        return period != no_period && class_.cell(period).empty() == empty;
    };
    return reference_ && (matches(reference_->previous) || matches(reference_->next));
}

}  // namespace kadro::engine
