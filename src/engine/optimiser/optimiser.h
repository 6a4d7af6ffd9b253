// Prepares a loaded timetable, optimises it, and leads a series of runs to the best of them.
#pragma once

#include "engine/optimiser/optimisation_request.h"
#include "engine/optimiser/optimiser_host.h"
#include "engine/optimiser/optimiser_memory.h"
#include "engine/optimiser/run_series.h"

namespace kadro::engine {

struct Model;

/// Lives as long as its module, through all the models that are loaded meanwhile:
///
///     load the data file;
///     optimiser.run_parameters_load(model);
///     optimiser.timetable_prepare(model);
///     switch (optimiser.run_series_step(model)) { ... }
class Optimiser {
public:
    explicit Optimiser(OptimiserHost& host) : host_(host), series_(host, memory_) {}

    /// After every load: begins a series, or counts its next run. With any start letter but
    /// "optimise" there is no run.
    void run_parameters_load(Model& model) { series_.run_parameters_load(model); }

    /// After that: settles the requests without a fixed day and, with the start letter "optimise",
    /// makes one run. The run is over at `Model::stopped`.
    void timetable_prepare(Model& model);

    /// After that: values and saves the run, and says what is to be loaded next.
    [[nodiscard]] SeriesStep run_series_step(Model& model) {
        return series_.run_series_step(model);
    }

    /// Makes one run on the timetable as it stands, limited as the user asked, and shows its
    /// valuation. Saves nothing; the start letter and the phase are afterwards as before.
    void request_run(Model& model, const OptimisationRequest& request);

    /// Values the timetable as it stands and shows the valuation window.
    void valuation_show(Model& model) { series_.valuation_show(model); }

    const RunSeries& series() const { return series_; }

private:
    void prepare(Model& model, const OptimisationRequest* request);

    OptimiserHost& host_;
    OptimiserMemory memory_;
    RunSeries series_;
};

}  // namespace kadro::engine
