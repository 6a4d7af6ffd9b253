// Fixes placed periods, so that no optimisation moves them, and sets them free again.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// One period of a lesson. Setting it free also ends the lesson's option X.
void lesson_period_fix(Model& model, LessonRecord& lesson, PeriodIndex period, bool fixed);

/// All that stands in the timetable of a class, teacher or room; the element's option X follows.
void element_periods_fix(Model& model, ElementRef element, bool fixed);

}  // namespace kadro::engine
