/*
 * Drives one run through its phases: placement rounds until the hours or the placeable lessons run
 * out, then opening sweeps and the steps of the intensity level, then a second placement if
 * lessons without classes were met. A stop is noticed between the phases and steps, which are then
 * skipped, while the teacher collisions are resolved in any case. The budget for exchanges and the
 * flag for the closing passes carry over from step to step, so the order of the steps matters.
 */
#include "engine/optimiser/optimisation_run.h"

#include <algorithm>

#include "engine/cost/trace.h"
#include "engine/optimiser/closing_passes.h"
#include "engine/optimiser/exchange_pass.h"
#include "engine/optimiser/free_days.h"
#include "engine/optimiser/intensity_schedule.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/placement_pass.h"
#include "engine/optimiser/quality_summary.h"
#include "engine/optimiser/run_series.h"
#include "engine/optimiser/teacher_collisions.h"

namespace kadro::engine {
namespace {

// Stands for no limit in the countdown of the rounds. The quotas are then reckoned from the total
// hours instead, as this number would inflate the first round.
constexpr int unlimited_hours = 30000;
constexpr int rounds_per_valuation = 4;
/// From this likeness to the previous timetable on, its free days are secured before any exchange.
constexpr int conservative_similarity = 3;

/// The trace letters that ask for the summary timetable.
enum class Moment : char { before_rounds = 'V', after_rounds = 'S', after_sweeps = 'T' };

struct SweepKind {
    std::uint8_t bit;
    SweepVariant variant;
    int title;
};

// The order of the rows is the order in which a step's sweeps run, whatever the bits' values.
constexpr std::array<SweepKind, 3> sweep_kinds{{
    {sweep::singles, SweepVariant::single_periods, optimiser_msg::single_period_sweep},
    {sweep::couplings, SweepVariant::couplings, optimiser_msg::coupling_sweep},
    {sweep::doubles, SweepVariant::double_periods, optimiser_msg::double_period_sweep},
}};

const IntensityLevel& level_of(int digit) {
    return intensity_schedule[static_cast<std::size_t>(std::clamp(digit, 0, 9))];
}

// Made anew for each run, so the closing flag starts cleared. Both placements share one
// PlacementPass, which remembers from the first whether a second is asked for.
class Driver {
public:
    Driver(const Run& run, const RunSeries& series)
        : run_(run), series_(series), model_(run.model), placement_(run), exchanges_(run) {}

    void run() {
        const DayWeightsInForce day_weights(model_.weights);
        // Set up before anything is placed and resolved as the last act of run(), which has no
        // early return that could skip it.
        TeacherCollisions collisions(model_);
        series_.valuation_window_show(model_, {});  // with the runs so far
        placement_rounds_run();
        if (!model_.stopped)
            summaries_print(Moment::after_rounds);
        if (!model_.stopped && !trace_has(model_, trace_settings::no_sweeps)) {
            sweep_phase_run();
            if (placement_.second_placement_asked()) {
                // Turns the rounds over to the lessons without classes, which the first placement
                // passed by. The flag falls back to its old value at the end of the block.
                const ScopedValue second(model_.run.second_placement, true);
                placement_rounds_run();
            }
        }
        collisions.resolve();
    }

private:
    /// The most that the rounds are to place.
    int round_budget() const {
        if (run_.request)
            return run_.request->hours_to_place;
        const int percentage = model_.settings.stop_percentage;
        if (percentage == 0)
            return unlimited_hours;
        // With 1000 hours in all, a stop at 80 percent and 300 placed, 500 remain. A table already
        // past its percentage gives 0, and then no round runs.
        return std::max(model_.total_hours * percentage / 100 - model_.run.placed_hours, 0);
    }

    RoundQuotas intensity_schedule_init(int budget) const {
        const bool everything = !run_.request && model_.settings.stop_percentage == 0;
        const DataRecord& totals = model_.store.header(school_totals::code);
        return {level_of(run_.request ? run_.request->placement_level : model_.settings.intensity),
                {.hours = everything ? model_.total_hours : budget,
                 .total_hours = model_.total_hours,
                 .variation = run_.variation(),
                 .careful = totals.character(school_totals::careful_optimisation) == '1',
                 .capped = !trace_has(model_, trace_settings::rounds_without_cap)}};
    }

    void placement_rounds_run() {
        RunState& state = model_.run;
        state.phase = Phase::placing;
        state.first_placement = true;
        state.round = 0;
        model_.host.title_show(model_, optimiser_msg::placement_rounds);
        summaries_print(Moment::before_rounds);

        int budget = round_budget();
        // The budget is checked between rounds and does not trim the quota, so the last round may
        // place more than was left.
        for (RoundQuotas quotas = intensity_schedule_init(budget); budget > 0; quotas.advance()) {
            ++state.round;
            const int placed = placement_.placement_pass_run(quotas.quota());
            // Stays true as long as rounds place something. A round that places nothing clears it
            // and also ends the loop, since a larger quota would find no more to place.
            state.first_placement = placed > 0;
            budget -= placed;
            if (placed == 0 || budget <= 0 || model_.stopped)
                return;
            if (state.round % rounds_per_valuation == 0)
                valuation_show();
        }
    }

    void sweep_phase_run() {
        const IntensityLevel& level =
            level_of(run_.request ? run_.request->exchange_level : model_.settings.intensity);
        // The highest level fills all nine places and has no closing 0; the search then yields the
        // end of the array, which serves just as well.
        const auto steps_end = std::find(level.steps.begin(), level.steps.end(), 0);
        sweep_phase_begin(static_cast<int>(steps_end - level.steps.begin()));
        sweep_budget_ = level.sweep_budget;
        opening_sweeps_run();
        for (auto step = level.steps.begin(); step != steps_end; ++step) {
            // Raised before the step, so the level's own budget applies to the opening sweeps
            // alone. Level 3 opens with 1200 and has 10000 from its first step on; level 7 goes
            // 480, 810, 1366, 2305 is past the limit and becomes 10000.
            sweep_budget_ = next_sweep_budget(sweep_budget_);
            valuation_show();
            ++model_.run.round;
            sweep_step_run(*step);
            if (model_.stopped)
                break;
        }
        summaries_print(Moment::after_sweeps);
    }

    void sweep_phase_begin(int steps) {
        model_.run.phase = Phase::exchanging;
        model_.run.round = 0;
        model_.run.sweeps = steps;
        // Soft requests count during the first placement only: here they are wiped from the lesson
        // itself, so the sweeps and a second placement no longer see them.
        for (LessonRecord& lesson : model_.lessons)
            if (lesson.has(LessonFlag::soft_requests))
                std::fill(lesson.requests.begin(), lesson.requests.end(), Request{0});
        model_.host.title_show(model_, optimiser_msg::exchange_sweeps);
    }

    void opening_sweeps_run() {
        valuation_show();
        if (model_.settings.similarity_digit >= conservative_similarity) {
            // Called twice because one call handles every second teacher and class.
            free_days_run();
            free_days_run();
        }
        sweep_step_run(sweep::doubles);
        // True for runs 4, 6, 8 and so on, which do just the first step of the single and coupling
        // sweeps; run 2 still does them all.
        const bool brief = run_.memory.run_number > 2 && run_.memory.run_number % 2 == 0;
        if (!trace_has(model_, trace_settings::no_single_sweeps))
            sweep_step_run(sweep::singles | sweep::couplings,
                           brief ? SweepSteps::first_only : SweepSteps::all);
    }

    // Runs the sweeps of the step, then its free days, weights and closing passes. 0x8D, for
    // instance, sweeps single periods, distributes free days, drops the day weights and begins the
    // closing.
    void sweep_step_run(std::uint8_t step, SweepSteps steps = SweepSteps::all) {
        for (const SweepKind& kind : sweep_kinds)
            if ((step & kind.bit) && !model_.stopped) {
                model_.host.title_show(model_, kind.title);
                exchanges_.exchange_pass_run(kind.variant, sweep_budget_, steps);
            }
        if (model_.stopped)
            step = sweep::closing;

        if (step & sweep::free_days)
            free_days_run();
        // The weights stay when the request holds the teachers' free days in place.
        if ((step & sweep::day_weights_off) && teachers_free_days_may_move())
            model_.weights.gwltag1 = model_.weights.gwltag2 = 0;
        if (step & sweep::closing) {
            improvement_pass_run(run_);
            closing_ = true;
        }
        // Also true for the step that has just set it, which therefore improves, places and
        // improves again; later steps do the last two.
        if (closing_) {
            cheapest_placement_pass(run_);
            improvement_pass_run(run_);
        }
    }

    bool teachers_free_days_may_move() const {
        return !run_.request || run_.request->teachers_free_days_may_move;
    }

    void free_days_run() {
        free_days_distribute(model_, run_.memory.free_day_offset,
                             teachers_free_days_may_move() ? FreeDayMode::full
                                                           : FreeDayMode::classes_only);
    }

    /// Also notes the lessons that are in trouble, for the later runs of the series.
    void valuation_show() {
        // A request values all open lessons, a run of the whole table just those that were tried.
        const QualitySummary summary = quality_summary_compute(
            model_, run_.request ? OpenLessons::all : OpenLessons::tried_only);
        // Noted by lesson number rather than by id, as the memory outlives the model and is read
        // by runs on later ones.
        for (const LessonId lesson : summary.troubled)
            run_.memory.difficulty_lists.trouble_note(model_[lesson].number);
        series_.valuation_window_show(model_, summary);
    }

    void summaries_print(Moment moment) const {
        if (trace_has(model_, trace_settings::compressed_summary, static_cast<char>(moment)))
            run_.host.timetable_summary_print(model_, SummaryPrint::compressed);
        if (trace_has(model_, trace_settings::summary, static_cast<char>(moment)))
            run_.host.timetable_summary_print(model_, SummaryPrint::normal);
    }

    const Run& run_;
    const RunSeries& series_;
    Model& model_;
    PlacementPass placement_;
    ExchangePass exchanges_;
    int sweep_budget_ = 0;
    bool closing_ = false;  ///< the closing passes follow every step
};

}  // namespace

void optimisation_run(const Run& run, const RunSeries& series) {
    Driver(run, series).run();
}

}  // namespace kadro::engine
