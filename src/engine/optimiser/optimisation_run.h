// One optimisation: placement rounds, then exchange sweeps, as the intensity level orders them.
#pragma once

#include "engine/optimiser/run.h"

namespace kadro::engine {

class RunSeries;

/// `series` shows the valuations on the way. However the run ends, it leaves no teacher in two
/// lessons at once.
void optimisation_run(const Run& run, const RunSeries& series);

}  // namespace kadro::engine
