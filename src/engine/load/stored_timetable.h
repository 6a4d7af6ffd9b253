// Puts the lessons back where the data file has them.
#pragma once

namespace kadro::engine {

struct Model;

/// The last step of a load. Before an optimisation only what must stay is put back: fixed
/// positions, lessons with option X, days that are to be kept, and lessons that have no choice
/// left.
void stored_timetable_restore(Model& model);

}  // namespace kadro::engine
