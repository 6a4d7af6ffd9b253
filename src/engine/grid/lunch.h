// Lunch breaks: where they divide a day, where they are in danger, and how many fall together.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// A day of a class or teacher, divided into a morning part and an afternoon part.
struct DayBounds {
    PeriodIndex first = 0;
    PeriodIndex afternoon_first = 0;  ///< `last + 1` for a day without an afternoon part
    PeriodIndex last = 0;
    bool lunch_due = false;  ///< the day has a morning and an afternoon
    int window_first = 0;    ///< the periods for lunch, as numbers in the day
    int window_last = 0;

    bool in_window(int number_in_day) const {
        return number_in_day >= window_first && number_in_day <= window_last;
    }
};

/// The day in which `period` lies. In a school with a lunch window the parts meet where the element
/// really has its break.
DayBounds day_bounds_find(const Model& model, const Attendee& element, PeriodIndex period);

/// Sets the lunch flags of a day's cells. With a `weight_digit` of 4 or more the last free periods
/// for lunch are blocked.
void lunch_marks_update(const Model& model, Attendee& element, const DayBounds& day,
                        int weight_digit);

enum class LunchCount { classes, pupils };

/// Recomputes `lunch_demand` and `lunch_balance` of every period.
void lunch_load_update(Model& model, LunchCount count = LunchCount::classes);

}  // namespace kadro::engine
