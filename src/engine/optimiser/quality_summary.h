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

/// Leaves the last week set selected.
QualitySummary quality_summary_compute(Model& model, OpenLessons open_lessons = OpenLessons::all);

/// The figures by which runs are compared: the points take in the other three.
Valuation run_valuation(const Valuation& summary);

}  // namespace kadro::engine
