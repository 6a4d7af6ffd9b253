// What the screens, prints and traces ask about a cell or a lesson.
#pragma once

#include <string>

#include "engine/model/model.h"

namespace kadro::engine {

/// Three characters that tell how the class's group uses the period: "=A=" or "=2=" its own group,
/// "-3-" another, "*3*" another that is fixed, "***" a conflict; blanks when none does.
std::string cell_request_marker_get(const Model& model, const ClassRecord& school_class,
                                    PeriodIndex period);

/// The building in which the lesson of a cell is taught at `period`.
SymbolCode cell_building_get(const Model& model, const TimetableCell& cell, PeriodIndex period);

/// Prints, day by day, the summary lines of the lesson and of all its elements.
void lesson_elements_print(Model& model, const LessonRecord& lesson);

}  // namespace kadro::engine
