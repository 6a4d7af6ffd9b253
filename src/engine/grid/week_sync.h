// Makes the grids show the lessons of the selected weeks, and visits every lesson in its own weeks.
#pragma once

#include <functional>

#include "engine/model/model.h"

namespace kadro::engine {

/// Rebuilds the grids unless they show the days of `model.weeks.selected` already.
void grid_weeks_sync(Model& model);

/// Lessons outside the selected weeks leave the cells but keep their positions and rooms; those
/// inside come back.
void grids_rebuild(Model& model);

/// Selects the weeks of `lesson` and brings the grids to them.
void lesson_weeks_select(Model& model, const LessonRecord& lesson);

/// The week types that occur from one school day to another.
WeekTypeMask week_range_day_bits(const SchoolCalendar& calendar, int first_day, int last_day);

using LessonRoutine = std::function<void(LessonRecord&)>;

enum class WeekSpanCalls {
    each_lesson,
    /// With the week set's first lesson; its last is `model.weeks.last_valid`.
    each_representative,
};

/// Selects each week set in turn, the longest first, and calls `routine` with the grids built for
/// it. The last set stays selected.
void week_span_pass(Model& model, const LessonRoutine& routine,
                    WeekSpanCalls calls = WeekSpanCalls::each_lesson);

/// Runs `query`, which may pass over the week sets, and selects the weeks that were selected before
/// again: a question about the timetable leaves the grids as it found them.
template <class Query>
auto weeks_kept(Model& model, Query query) {
    const WeekContext selected = model.weeks.selected;
    auto answer = query();
    model.weeks.selected = selected;
    grid_weeks_sync(model);
    return answer;
}

}  // namespace kadro::engine
