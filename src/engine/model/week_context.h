// The weeks in which a lesson takes place, and the weeks that the user looks at.
#pragma once

#include "engine/model/ids.h"
#include "framework/calendar/day_set.h"

namespace kadro::engine {

/// The last day of a range that has no end.
inline constexpr int endless_year = 366;

struct WeekContext : DaySet {
    bool dated = false;     ///< the range of days matters
    bool periodic = false;  ///< the week types matter

    friend bool operator==(const WeekContext&, const WeekContext&) = default;
};

struct WeekSelection {
    /// The timetable goes by calendar days, and by week types. Each holds only when a lesson needs
    /// it.
    bool dated = false;
    bool periodic = false;

    /// What the user chose, as school days, or as week types in a timetable that is only periodic.
    /// Saved with the data.
    int chosen_day = 0;
    int chosen_first = 0;
    int chosen_last = 0;

    WeekContext selected;  ///< what the grids are to show; a pass over the week sets changes it
    WeekContext built;     ///< what the grids show
    bool grids_built = false;
    /// The first and the last lesson whose weeks are exactly those that the grids show.
    LessonId first_valid;
    LessonId last_valid;

    /// Not every week is like the others.
    bool varies() const { return dated || periodic; }
};

}  // namespace kadro::engine
