/*
 * Runs one sweep in up to three steps, each of which hands the classes of one lesson at a time to
 * `ExchangeRounds`. The variant chooses the lessons, the double mode and the row of thresholds,
 * and the step chooses the run kind and the column. The thresholds are kept in the run's memory
 * and move on with each sweep asked for, while `exhausted_` belongs to the pass and shuts out a
 * variant that found nothing.
 */
#include "engine/optimiser/exchange_pass.h"

#include "engine/cost/trace.h"
#include "engine/grid/cell_queries.h"
#include "engine/grid/week_sync.h"
#include "engine/optimiser/messages.h"

namespace kadro::engine {
namespace {

/// By variant.
constexpr std::array double_modes{DoubleMode::single, DoubleMode::coupled, DoubleMode::with_twin};
/// By step: only the second may displace the lessons of other classes.
constexpr std::array run_kinds{RunKind::plain, RunKind::exchange, RunKind::plain};

constexpr int first_threshold_factor = 5;

// Rows go by variant and columns by step, so their order must match `double_modes` and
// `run_kinds`.
SweepThresholds final_thresholds(const OptimisationWeights& weights) {
    return {{{weights.gwmin1k, weights.gwmi1kk, weights.gwmin1k},
             {0, weights.gwmimkk, weights.gwminmk},
             {weights.gwmind, weights.gwmindk, weights.gwmind}}};
}

}  // namespace

void ExchangePass::exchange_pass_run(SweepVariant variant, int budget, SweepSteps steps) {
    thresholds_smooth();
    const auto row = static_cast<std::size_t>(variant);
    // Marks the variant as exhausted in advance; a step that makes an exchange takes the mark
    // back. The thresholds have already moved by now, even if the sweep is skipped.
    if (std::exchange(exhausted_[row], true))
        return;

    const std::size_t count = steps == SweepSteps::all ? run_kinds.size() : 1;
    for (std::size_t i = 0; i < count && !model_.stopped; ++i) {
        const SweepStep step{run_kinds[i], double_modes[row],
                             (*run_.memory.sweep_thresholds)[row][i] - run_.variation(), budget};
        if (step.run_kind == RunKind::exchange && !run_.other_classes_may_change())
            continue;
        step_trace(step, i == 0);
        if (step_run(variant, step, i == 0))
            exhausted_[row] = false;
    }
}

/// The early sweeps go only for the dearest periods; with each the thresholds fall a quarter of the
/// way to their weights.
void ExchangePass::thresholds_smooth() {
    const SweepThresholds goals = final_thresholds(model_.weights);
    SweepThresholds next{};
    for (std::size_t row = 0; row < goals.size(); ++row)
        for (std::size_t i = 0; i < goals[row].size(); ++i) {
            const auto& last = run_.memory.sweep_thresholds;
            const int now = last ? (*last)[row][i] : first_threshold_factor * goals[row][i];
            // A weight of 100 starts from 500, so the first sweep works with 400 and the next ones
            // with 325 and 268. A weight of 0 stays at 0.
            next[row][i] = (3 * now + goals[row][i]) / 4;
        }
    run_.memory.sweep_thresholds = next;
}

void ExchangePass::step_trace(const SweepStep& step, bool first) const {
    if (first && trace_has(model_, trace_settings::elements_at_first_step)) {
        if (const LessonId traced = trace_lesson(model_))
            lesson_elements_print(model_, model_[traced]);
        else
            run_.host.timetable_summary_print(model_, SummaryPrint::compressed);
    }
    if (trace_within(model_, trace_settings::level, '0', '2'))
        trace_message_show(model_, optimiser_msg::trace_sweep_step,
                           {.numbers = {step.threshold},
                            .letter_a = static_cast<char>(step.run_kind),
                            .letter_b = static_cast<char>(step.double_mode)});
}

bool ExchangePass::qualifies(const LessonRecord& lesson, SweepVariant variant) const {
    if (lesson.classes.empty() || !run_.in_scope(lesson))
        return false;
    // The first class alone decides, and the check for an empty list above is what makes it
    // available.
    if (variant == SweepVariant::double_periods)
        return model_[lesson.first_class()].has(ElementFlag::has_doubles);
    return (lesson.classes.size() > 1) == (variant == SweepVariant::couplings);
}

bool ExchangePass::step_run(SweepVariant variant, const SweepStep& step, bool first) {
    bool exchanged = false;
    week_span_pass(model_, [&](LessonRecord& lesson) {
        if (!lesson.has(LessonFlag::first_of_its_classes) || model_.stopped)
            return;
        // The mark lasts for the steps of one sweep: a lesson that had its exchange in an earlier
        // step is passed over in the later ones.
        if (first)
            lesson.clear(LessonFlag::exchanged);
        if (!lesson.has(LessonFlag::exchanged) && qualifies(lesson, variant) &&
            rounds_.exchange_rounds_run(lesson, step) > 0) {
            lesson.set(LessonFlag::exchanged);
            exchanged = true;
        }
    });
    return exchanged;
}

}  // namespace kadro::engine
