// Builds the model's elements from their entities.
#pragma once

namespace kadro::engine {

struct Model;

/// Subjects, classes, teachers, rooms, lesson groups and departments, each kind in file order.
/// Needs the time grid and the calendar.
void elements_build(Model& model);

}  // namespace kadro::engine
