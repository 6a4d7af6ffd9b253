// How hard each class, teacher and room is to serve, as one figure from 0 to 255.
#pragma once

namespace kadro::engine {

struct Model;

/// Sets `difficulty` from the slack that `occupancy_tables_build` has just found.
void lesson_difficulty_compute(Model& model);

}  // namespace kadro::engine
