// Works out when in the school year each lesson takes place, and what it inherits from its
// elements.
#pragma once

namespace kadro::engine {

struct Model;

/// Gives every lesson its descriptor, sums the periods of the elements, and decides whether the
/// timetable is dated or periodic.
void lesson_weeks_check(Model& model);

}  // namespace kadro::engine
