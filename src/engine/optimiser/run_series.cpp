#include "engine/optimiser/run_series.h"

#include <algorithm>

#include "engine/model/model.h"
#include "engine/optimiser/messages.h"
#include "engine/optimiser/quality_summary.h"
#include "engine/storage/timetable_store.h"
#include "engine/weeks/week_selection.h"
#include "framework/files/file_name.h"

namespace kadro::engine {
namespace {

constexpr int min_percentage = 5;
constexpr int max_percentage = 90;
constexpr int max_increment = 40;
constexpr int whole_timetable = 100;
/// The similarity weight of the runs after the first cycle, which grows with cycle and run.
constexpr int raised_similarity_base = 96;
constexpr int similarity_per_cycle = 4;
constexpr int similarity_per_run = 2;

std::string run_base_name(int run) {
    return std::string(standard_base_name) + static_cast<char>('0' + run);
}

DataRecord& optimisation_record(Model& model) {
    return model.store.header(optimisation_settings::code);
}

/// Whether the runs of the next cycle start from the timetable of this one.
void fix_previous_store(Model& model, bool fix) {
    optimisation_record(model).set(optimisation_settings::fix_previous, fix ? '1' : '0');
}

/// A run of a later cycle keeps closer to the best timetable so far.
int raised_similarity(int cycle, int run) {
    return raised_similarity_base + similarity_per_cycle * cycle + similarity_per_run * run;
}

}  // namespace

void RunSeries::run_parameters_load(Model& model) {
    memory_.difficulty_lists.this_run = {};
    memory_.run_number = 0;
    if (model.settings.optimising()) {
        if (stage_ == Stage::running) {
            optimisation_record(model).set(optimisation_settings::print_errors, '0');
        } else {
            series_begin(model);
        }
        runs_begun_ = std::min(runs_begun_ + 1, max_runs);
        memory_.run_number = runs_begun_;
        model.settings.stop_percentage = percentage_;
        if (cycle_ > 1)
            model.weights.gwaehnl = raised_similarity(cycle_, runs_begun_);
    } else if (stage_ == Stage::running) {
        stage_ = Stage::idle;
    }
    model.store.header(school_totals::code).set(school_totals::timetables_to_propose, '1');
}

void RunSeries::series_begin(Model& model) {
    const DataRecord& totals = model.store.header(school_totals::code);
    stage_ = Stage::running;
    mode_ = model.settings.run_mode;
    total_runs_ = std::clamp(totals.number(school_totals::timetables_to_propose), 1, max_runs);
    runs_begun_ = 0;
    percentage_ = model.settings.stop_percentage;
    if (mode_ == RunMode::growing_share && percentage_ != 0)
        percentage_ = std::clamp(percentage_, min_percentage, max_percentage);
    increment_ = std::clamp(totals.number(school_totals::increase_percentage), 1, max_increment);
    prompt_between_cycles_ = totals.character(school_totals::stop_after_series) == '1';
    fix_previous_ = optimisation_record(model).character(optimisation_settings::fix_previous);
    cycle_ = 1;
    previous_best_ = {};
    stalled_ = false;
    table_ = {};
    memory_.difficulty_lists.recent = {};
}

SeriesStep RunSeries::run_series_step(Model& model) {
    if (stage_ == Stage::idle)
        return SeriesStep::done;
    const SeriesStep step = model.stopped                  ? SeriesStep::done
                            : stage_ == Stage::best_loaded ? next_cycle_decide(model)
                                                           : run_close(model);
    if (step == SeriesStep::done)
        series_end(model);
    return step;
}

/// A run is valued in the table only once its files hold it. One that could not be stored whole
/// ends the series, with its timetable in memory.
SeriesStep RunSeries::run_close(Model& model) {
    const QualitySummary summary = run_valuation_compute(model);
    const bool stored = timetable_store(model) && run_files_save(model, summary.valuation);
    valuation_window_show(model, summary);
    if (!stored)
        return SeriesStep::done;
    if (runs_begun_ < total_runs_)
        return SeriesStep::next_run;
    host_.run_end_announce(model,
                           {.prompt = mode_ == RunMode::single_series || prompt_between_cycles_});
    stage_ = Stage::best_loaded;
    return SeriesStep::load_best;
}

QualitySummary RunSeries::run_valuation_compute(Model& model) {
    QualitySummary summary = quality_summary_compute(model, OpenLessons::tried_only);
    summary.valuation = run_valuation(summary.valuation);
    for (const LessonId lesson : summary.troubled)
        memory_.difficulty_lists.unplaced_note(model[lesson].number);
    memory_.difficulty_lists.run_close();
    return summary;
}

/// A run as good as the best replaces it. Each entry of the table is set once its file is written.
bool RunSeries::run_files_save(Model& model, const Valuation& valuation) {
    const RunResult result{.valued = true, .valuation = valuation};
    if (!table_[0].valued || valuation.points <= table_[0].valuation.points) {
        if (!run_file_save(model, run_base_name(0)))
            return false;
        if (!table_[0].valued || valuation.points < table_[0].valuation.points)
            table_[0] = result;
    }
    if (!run_file_save(model, run_base_name(runs_begun_)))
        return false;
    table_[static_cast<std::size_t>(runs_begun_)] = result;
    return true;
}

/// The file bears its own name; after a failure the store keeps the name that it had.
bool RunSeries::run_file_save(Model& model, std::string_view base_name) {
    DataRecord& access = model.store.header(file_access::code);
    const DataRecord before = access;
    access.set(file_access::base_name, base_name == standard_base_name ? "" : base_name);
    const bool saved = host_.run_file_write(model, std::string(base_name) + '.' +
                                                       std::string(data_file_extension));
    access = before;
    return saved;
}

/// The best run is loaded: the user sees its valuation, unless another cycle follows.
SeriesStep RunSeries::next_cycle_decide(Model& model) {
    ++cycle_;
    const bool cycles = mode_ != RunMode::single_series;
    if (cycles && (mode_ == RunMode::until_no_gain ? repeat_until_no_gain(model)
                                                   : repeat_with_larger_share(model)))
        return cycle_start(model);
    result_show(model);
    host_.run_end_announce(model,
                           {.tune = cycles, .prompt = true, .series = cycles ? cycle_ - 1 : 0});
    return SeriesStep::done;
}

/// A cycle without gain is followed by one that only improves on the best; a second ends it.
bool RunSeries::repeat_until_no_gain(Model& model) {
    const bool no_gain =
        previous_best_.valued && previous_best_.valuation.points == table_[0].valuation.points;
    fix_previous_store(model, no_gain);
    return !(std::exchange(stalled_, no_gain) && no_gain);
}

bool RunSeries::repeat_with_larger_share(Model& model) {
    if (percentage_ == 0)
        return false;
    percentage_ += increment_;
    if (percentage_ >= whole_timetable)
        percentage_ = 0;
    percentage_store(model);
    fix_previous_store(model, true);
    table_ = {};
    return true;
}

void RunSeries::percentage_store(Model& model) const {
    DataRecord& record = optimisation_record(model);
    if (percentage_ == 0)
        record.clear(optimisation_settings::stop_percentage);
    else
        record.set_number(optimisation_settings::stop_percentage, percentage_);
}

/// The best timetable becomes the data file that the runs of the next cycle load.
SeriesStep RunSeries::cycle_start(Model& model) {
    previous_best_ = table_[0];
    std::fill(table_.begin() + 1, table_.end(), RunResult{});
    model.store.header(module_request::code)
        .set(module_request::start_letter, static_cast<char>(StartLetter::optimise));
    if (!timetable_store(model) || !run_file_save(model, standard_base_name))
        return SeriesStep::done;
    runs_begun_ = 0;
    stage_ = Stage::running;
    return SeriesStep::next_run;
}

void RunSeries::series_end(Model& model) {
    optimisation_record(model).set(optimisation_settings::fix_previous, fix_previous_);
    model.run.first_placement = false;
    memory_.run_number = 0;
    stage_ = Stage::idle;
}

void RunSeries::valuation_show(Model& model) {
    const QualitySummary summary = quality_summary_compute(model);
    week_selection_apply(model);
    valuation_window_show(model, summary);
}

void RunSeries::result_show(Model& model) {
    const int without_room = periods_without_room(model);
    valuation_show(model);
    if (without_room > 0)
        model.warn(optimiser_msg::periods_without_room, {.numbers = {without_room}});
}

void RunSeries::valuation_window_show(Model& model, const QualitySummary& summary) const {
    host_.valuation_window_show(model, {.current = summary,
                                        .percentage = model.settings.stop_percentage,
                                        .runs = total_runs(),
                                        .table = table_});
}

}  // namespace kadro::engine
