/*
 * Reports each exchange twice when tracing is on: before it with the costs that the matrix
 * promises, and after it with those of a matrix built anew. `choice_show` leaves its two sums in
 * the object for `outcome_show`, so the two must be called in that order for the same candidate.
 * Lessons are looked up in the first class of the matrix, which stands for all of them. The
 * dearest period left is also shown as progress, whether or not exchanges are traced.
 */
#include "engine/optimiser/exchange_trace.h"

#include "engine/cost/trace.h"
#include "engine/model/model.h"
#include "engine/optimiser/messages.h"

namespace kadro::engine {
namespace {

constexpr int summable_cost = 12000;
constexpr int summable_gain = 16000;

int cost_sum(int sum, int cost) {
    // A single cost above 12000 makes the whole sum forbidden, and no sum rises past that value.
    return cost > summable_cost ? cost::forbidden : std::min(sum + cost, cost::forbidden);
}

int gain_sum(int sum, int gain) {
    // Only large positive values are cut off; a move that makes things dearer has a negative gain
    // and lowers the sum.
    return std::max(sum, gain) > summable_gain ? cost::forbidden : sum + gain;
}

LessonId lesson_at(const Model& model, const ExchangeMatrix& matrix, PeriodIndex period) {
    return model[matrix.classes().front()].cell(period).lesson;
}

bool sweep_moves(const Model& model, const TimetableCell& cell, const CostEntry& entry,
                 DoubleMode mode) {
    if (cell.has(CellFlag::fixed) || entry.flags.has(CostFlag::immovable))
        return false;
    // A coupled sweep counts empty periods and lessons of two or more classes; a lesson of one
    // class is left out.
    if (mode == DoubleMode::coupled)
        return cell.empty() || model[cell.lesson].classes.size() >= 2;
    return mode != DoubleMode::with_twin || entry.in_double();
}

}  // namespace

bool exchanges_traced(const Model& model) {
    return trace_within(model, trace_settings::level, '1', '9');
}

void ExchangeTrace::choice_show(Model& model, const ExchangeMatrix& matrix,
                                const ExchangeCandidate& candidate, RunKind run_kind, int number) {
    if (!exchanges_traced(model))
        return;
    cost_sum_ = gain_sum_ = 0;
    candidate.moves_visit([&](PeriodIndex from, PeriodIndex to) {
        // On the diagonal stands what the period costs as it is now, beside it what the same
        // lesson would cost at `to`.
        const int now = matrix.cost(from, from);
        const int then = matrix.cost(from, to);
        cost_sum_ = cost_sum(cost_sum_, now);
        gain_sum_ = gain_sum(gain_sum_, now - then);
        trace_message_show(model, optimiser_msg::trace_move,
                           {.lesson = lesson_at(model, matrix, from),
                            .period = from,
                            .second_period = to,
                            .numbers = {now, then, now - then}});
    });
    trace_message_show(model, optimiser_msg::trace_exchange,
                       {.school_class = matrix.classes().front(),
                        .numbers = {gain_sum_, number},
                        .letter_a = static_cast<char>(run_kind)});
}

void ExchangeTrace::outcome_show(Model& model, const ExchangeMatrix& matrix,
                                 const ExchangeCandidate& candidate) const {
    if (!exchanges_traced(model))
        return;
    int sum = 0;
    candidate.moves_visit([&](PeriodIndex period, PeriodIndex) {
        const int cost = matrix.cost(period, period);
        sum = cost_sum(sum, cost);
        trace_message_show(
            model, optimiser_msg::trace_period_after,
            {.lesson = lesson_at(model, matrix, period), .period = period, .numbers = {cost}});
    });
    // The promise was `cost_sum_ - gain_sum_`. With sums of 900 and 500 that is 400, so a new
    // total of 450 shows a difference of 50.
    trace_message_show(model, optimiser_msg::trace_sum_after,
                       {.numbers = {sum, sum - cost_sum_ + gain_sum_}});
}

void worst_period_show(Model& model, const ExchangeMatrix& matrix, DoubleMode mode) {
    const ClassRecord& school_class = model[matrix.classes().front()];
    MessageValues worst{.school_class = school_class.id};
    for (PeriodIndex period = 0; period < matrix.size(); ++period) {
        const CostEntry& entry = matrix.at(period, period);
        const TimetableCell& cell = school_class.cell(period);
        // The first period that the sweep moves is taken whatever it costs. Later ones must be
        // dearer, so the earliest wins a tie.
        if ((worst.period == no_period || entry.cost > worst.numbers[0]) &&
            sweep_moves(model, cell, entry, mode)) {
            worst.lesson = cell.lesson;
            worst.period = period;
            worst.numbers[0] = entry.cost;
        }
    }
    if (worst.period == no_period)
        return;
    model.progress_show(optimiser_msg::worst_period, worst);
    if (exchanges_traced(model))
        trace_message_show(model, optimiser_msg::trace_worst_period, worst);
}

}  // namespace kadro::engine
