/*
 * Improves the timetable of one lesson's classes in a few rounds, each of which builds a matrix of
 * costs, searches it and applies the best candidate. If that displaces a lesson of other classes,
 * the lesson must find a new period through a second search on `repair_matrix_`; otherwise the
 * exchange is undone and the next candidate gets its chance. `step_` holds the settings for the
 * whole call, and `matrix_` must stay as it was searched while candidates from it are still being
 * applied or undone.
 */
#include "engine/optimiser/exchange_rounds.h"

#include "engine/cost/trace.h"
#include "engine/grid/cell_queries.h"
#include "engine/grid/placing.h"
#include "engine/grid/program_fault.h"
#include "engine/optimiser/messages.h"

namespace kadro::engine {
namespace {

constexpr std::size_t max_repairs = 7;
/// A smaller budget is doubled where more than one period moves.
constexpr int generous_budget = 2000;

/// The more the timetable is to resemble the previous one, the fewer.
int rounds_per_lesson(const Model& model) {
    const char similarity =
        model.store.header(week_settings::code).character(week_settings::similarity);
    // The low three bits of the character count, so '0' gives 5 rounds and '3' gives 2. The
    // fallback ensures that there is at least one round.
    const int rounds = 5 - (similarity & 7);
    return rounds > 0 ? rounds : 2;
}

}  // namespace

ExchangeRounds::ExchangeRounds(const Run& run)
    : run_(run), model_(run.model), rounds_(rounds_per_lesson(run.model)) {}

int ExchangeRounds::exchange_rounds_run(LessonRecord& lesson, const SweepStep& step) {
    step_ = step;
    search_.exchange_state_reset();
    int exchanges = 0;
    ExchangeCandidate previous;
    for (int round = 0; round < rounds_; ++round) {
        // The exchange of the round before has changed the timetable, so the costs are computed
        // anew; `outcome_show` also needs these new costs for its comparison.
        exchange_matrix_build(model_, {.double_mode = step.double_mode, .run_kind = step.run_kind},
                              lesson, matrix_);
        if (previous)
            trace_.outcome_show(model_, matrix_, previous);
        const CandidateList candidates = search_.period_exchange_search(
            model_, matrix_,
            {.threshold = step.threshold,
             .cost_cap = cost_cap(step.double_mode),
             .double_periods = step.double_mode == DoubleMode::with_twin,
             .run_kind = step.run_kind});
        previous = candidates.front();
        if (!trace_actions_run() || !previous)
            break;

        // Counted before any repair, so an exchange that is undone later counts as well.
        ++exchanges;
        const ExchangeOutcome outcome = apply(matrix_, previous, step.run_kind, trace_);
        if (outcome.displaced.lesson) {
            if (step.run_kind != RunKind::exchange)
                fault("vtau2 ");
            repair(candidates, outcome.displaced);
            // After a repair the timetable no longer shows the effect of this candidate alone, so
            // the next round does not trace its outcome.
            previous = {};
        } else if (previous.displaces && outcome.all_in_selected_weeks) {
            fault("vtau1 ");
        }
    }
    worst_period_show(model_, matrix_, step.double_mode);
    return exchanges;
}

int ExchangeRounds::cost_cap(DoubleMode mode) const {
    if (trace_has(model_, trace_settings::own_cost_cap))
        return max_cost_cap;
    // In the coupled and twin modes a budget of 1500 becomes 3000, while one of 2000 or more stays
    // as it is.
    return mode != DoubleMode::single && step_.budget < generous_budget ? 2 * step_.budget
                                                                        : step_.budget;
}

/// Does what record B9 asks for at the trace number. Returns false when that cancels the run.
bool ExchangeRounds::trace_actions_run() {
    if (!trace_number_reached(model_))
        return true;
    if (trace_has(model_, trace_settings::summary_at_number)) {
        run_.host.timetable_summary_print(model_, SummaryPrint::normal);
    } else if (trace_has(model_, trace_settings::lesson_at_number)) {
        if (const LessonId traced = trace_lesson(model_))
            lesson_elements_print(model_, model_[traced]);
    } else if (trace_has(model_, trace_settings::cancel_at_number)) {
        model_.stopped = true;
        return false;
    }
    return true;
}

ExchangeOutcome ExchangeRounds::apply(const ExchangeMatrix& matrix,
                                      const ExchangeCandidate& candidate, RunKind run_kind,
                                      ExchangeTrace& trace) {
    // Must come before the exchange, because it reads the lessons from the cells that the chain is
    // about to change.
    trace.choice_show(model_, matrix, candidate, run_kind, ++run_.memory.exchanges);
    return exchange_chain_apply(model_, matrix.classes(), candidate, run_kind);
}

void ExchangeRounds::fault(std::string_view tag) {
    program_fault(model_, FaultSource::exchange_pass, tag);
}

/// The first candidate has been applied. When the lesson that it displaced finds no other period,
/// it is undone and the next one tried.
void ExchangeRounds::repair(const CandidateList& candidates, Displacement displaced) {
    // Read before the loop, since `displaced_move` uses the same `search_` for a search of its
    // own.
    const int cost_limit = search_.first_period_cost() - 1;
    for (std::size_t tried = 1; displaced.lesson && !displaced_move(displaced, cost_limit);
         ++tried) {
        undo(candidates[tried - 1], displaced);
        // `undo` has put the timetable back, so `matrix_` still fits the next candidate. At most
        // seven are tried, the one already applied included.
        if (tried == max_repairs || !candidates[tried])
            return;
        displaced = apply(matrix_, candidates[tried], RunKind::exchange, trace_).displaced;
    }
}

/// Seeks an exchange in the displaced lesson's own classes, and makes it.
bool ExchangeRounds::displaced_move(Displacement displaced, int cost_limit) {
    if (exchanges_traced(model_))
        trace_message_show(model_, optimiser_msg::trace_repair,
                           {.lesson = displaced.lesson, .period = displaced.period});
    LessonRecord& lesson = model_[displaced.lesson];
    if (lesson.has(LessonFlag::immovable) || lesson.classes.empty())
        return false;

    DoubleMode mode = step_.double_mode;
    // A displaced period that is not marked as part of a double in the first class has no twin to
    // take along.
    if (mode == DoubleMode::with_twin &&
        !model_[lesson.first_class()].cell(displaced.period).has_mark(class_mark::in_double))
        mode = DoubleMode::coupled;
    exchange_matrix_build(
        model_, {.double_mode = mode, .run_kind = RunKind::again}, lesson, repair_matrix_,
        {.marks_difficult = trace_has(model_, trace_settings::repairs_mark_difficult)});
    const CandidateList found =
        search_.period_exchange_search(model_, repair_matrix_,
                                       {.first_period = displaced.period,
                                        .cost_cap = std::min(cost_limit, cost_cap(mode)),
                                        .double_periods = mode == DoubleMode::with_twin,
                                        .run_kind = RunKind::again});
    if (!found.front())
        return false;
    ExchangeTrace nested;
    // The outcome is not looked at, so what this exchange may displace is not repaired in its
    // turn.
    apply(repair_matrix_, found.front(), RunKind::again, nested);
    return true;
}

void ExchangeRounds::undo(const ExchangeCandidate& candidate, Displacement displaced) {
    if (exchanges_traced(model_))
        trace_message_show(model_, optimiser_msg::trace_undo, {});
    // The chain goes back first, because a lesson that it moved may still stand in the period of
    // the displaced one.
    exchange_chain_apply(model_, matrix_.classes(), candidate.reversed(), RunKind::reverse);

    LessonRecord& lesson = model_[displaced.lesson];
    // `displaced_move` refuses a lesson with this mark at once, so another candidate that
    // displaces it fails without a new search.
    lesson.set(LessonFlag::immovable);
    lesson_place_anew(model_, lesson, displaced.period, RunKind::reverse);
    if (step_.double_mode == DoubleMode::with_twin)
        lesson_place_anew(model_, lesson, displaced.period + 1, RunKind::reverse);
}

}  // namespace kadro::engine
