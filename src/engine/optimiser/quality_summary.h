// Values a whole timetable with the optimiser's own cost terms.
#pragma once

#include "engine/optimiser/valuation.h"

namespace kadro::engine {

struct Model;

enum class OpenLessons {
    all,
    /// Within a series, a lesson that has not had its turn yet is no fault.
    tried_only,
};

/// Counts the lunch load of the periods again for each week set it values. The classes are valued
/// in the last week set; the weeks selected before are selected again at the end, with their lunch
/// load.
QualitySummary quality_summary_compute(Model& model, OpenLessons open_lessons = OpenLessons::all);

/// The figures by which runs are compared: the points take in the other three.
Valuation run_valuation(const Valuation& summary);

/// How many placed periods lack a room that their lesson asks for. A room of occupancy weight 0
/// costs nothing when it is missing, so the valuation does not show them. Leaves the weeks selected
/// as they were.
int periods_without_room(Model& model);

}  // namespace kadro::engine
