// A series of runs on the same data, repeated in cycles as the run mode asks.
#pragma once

#include <string>
#include <string_view>

#include "engine/model/settings.h"
#include "engine/optimiser/optimiser_host.h"
#include "engine/optimiser/optimiser_memory.h"
#include "engine/optimiser/valuation.h"

namespace kadro::engine {

/// What the module is to do after a preparation.
enum class SeriesStep {
    done,       ///< nothing: the timetable in memory is the user's
    next_run,   ///< load the standard data file, with the start letter "optimise"
    load_best,  ///< load `best_run_file`, with the start letter "interactive"
};

inline constexpr std::string_view best_run_file = "ZODAT0.ZOK";

class RunSeries {
public:
    RunSeries(OptimiserHost& host, OptimiserMemory& memory) : host_(host), memory_(memory) {}

    void run_parameters_load(Model& model);
    /// Every step but `done` must be followed by its load, the preparation and a further step.
    SeriesStep run_series_step(Model& model);

    /// Values the timetable as it stands and shows the valuation window.
    void valuation_show(Model& model);
    /// The same at the end of an optimisation, with a warning when periods lack their rooms.
    void result_show(Model& model);

    /// Both are 0 outside a series.
    int current_run() const { return memory_.run_number; }
    int total_runs() const { return stage_ == Stage::idle ? 0 : total_runs_; }
    /// Shows the window for a summary that is at hand.
    void valuation_window_show(Model& model, const QualitySummary& summary) const;
    const RunTable& table() const { return table_; }

private:
    enum class Stage { idle, running, best_loaded };

    void series_begin(Model& model);
    QualitySummary run_valuation_compute(Model& model);
    bool run_files_save(Model& model, const Valuation& valuation);
    bool run_file_save(Model& model, std::string_view base_name);
    SeriesStep run_close(Model& model);
    SeriesStep next_cycle_decide(Model& model);
    bool repeat_until_no_gain(Model& model);
    bool repeat_with_larger_share(Model& model);
    SeriesStep cycle_start(Model& model);
    void series_end(Model& model);
    void percentage_store(Model& model) const;

    OptimiserHost& host_;
    OptimiserMemory& memory_;

    Stage stage_ = Stage::idle;
    RunMode mode_ = RunMode::single_series;
    int total_runs_ = 0;
    int runs_begun_ = 0;  ///< in this cycle
    int percentage_ = 0;  ///< 0 = all periods
    int increment_ = 0;
    bool prompt_between_cycles_ = false;
    char fix_previous_ = ' ';  ///< as the school set it; the cycles borrow its column
    int cycle_ = 1;
    RunResult previous_best_;
    bool stalled_ = false;  ///< the last cycle brought nothing better
    RunTable table_{};
};

}  // namespace kadro::engine
