// Tells the user where a further period of a lesson would go well.
#pragma once

#include <vector>

#include "engine/model/model.h"

namespace kadro::engine {

/// By `PeriodIndex`: whether the optimiser would like to begin the lesson's block, double period
/// or single period there. A lesson of many classes and teachers must be content with less.
std::vector<bool> good_periods_find(Model& model, const LessonRecord& lesson);

}  // namespace kadro::engine
