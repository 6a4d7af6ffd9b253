// The simple passes that close the sweeps: what may not stay goes, what is left over is filled in.
#pragma once

#include "engine/optimiser/run.h"

namespace kadro::engine {

/// Places each period that is still open at its cheapest place, if that is cheap enough. Does
/// nothing when only a part of the timetable is asked for.
void cheapest_placement_pass(const Run& run);

/// Checks the periods of the lessons that gave trouble. One that stands where it is forbidden loses
/// the teachers that option V can spare, or moves, or becomes unplaced.
void improvement_pass_run(const Run& run);

}  // namespace kadro::engine
