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

/// The lunch load of the periods is counted again first: the passes bring it up to date only after
/// placing and exchanging, and the figures must depend on the timetable alone. Leaves the last week
/// set selected.
QualitySummary quality_summary_compute(Model& model, OpenLessons open_lessons = OpenLessons::all);

/// The figures by which runs are compared: the points take in the other three.
Valuation run_valuation(const Valuation& summary);

/// How many placed periods lack a room that their lesson asks for. A room of occupancy weight 0
/// costs nothing when it is missing, so the valuation does not show them. Leaves the last week set
/// selected.
int periods_without_room(Model& model);

}  // namespace kadro::engine
