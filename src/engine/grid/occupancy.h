// Measures how hard each class, teacher and room is to serve with the lessons still to be placed.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// Fills `row` with what speaks against the lesson at each period: its own requests, `kept_free`
/// where one of its elements cannot have it and `unwanted` where one would rather not. Closed empty
/// cells of its elements are blocked on the way.
void lesson_row_merge(Model& model, const LessonRecord& lesson, TimeRequestRow& row);

struct PeriodCount {
    int all = 0;
    int in_morning = 0;
};

struct LessonPeriodCounts {
    PeriodCount admissible;
    PeriodCount welcome;  ///< admissible and not unwanted
    PeriodCount strongly_wanted;
};

/// Counts the periods of a merged row.
LessonPeriodCounts lesson_period_counts(const Model& model, const TimeRequestRow& row);

/// Recomputes `occupancy` and the slack counters of every class, teacher and room. Until the first
/// call the tables stand empty, as `grids_init` left them.
void occupancy_tables_build(Model& model);

}  // namespace kadro::engine
