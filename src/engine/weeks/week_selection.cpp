/*
 * Turns the user's choice of days or week types into a set of teaching days, and marks the periods
 * whose weekday has none. The two selecting functions store a clamped range in `model.weeks` and
 * leave the rest to `week_selection_apply`, which derives the selected set, then the periods'
 * marks, then the grids. The stored range stays between calls, so applying it again fits it to the
 * calendar as it is then.
 */
#include "engine/weeks/week_selection.h"

#include "engine/grid/week_sync.h"
#include "engine/model/model.h"

#include <algorithm>

namespace kadro::engine {
namespace {

constexpr int week_length = 7;

int first_teaching_day(const SchoolCalendar& calendar) {
    for (int day = 1; day <= calendar.day_count(); ++day)
        if (calendar.school_day(day).is_teaching_day())
            return day;
    return 1;
}

void range_choose(Model& model, int first, int last) {
    const SchoolCalendar& calendar = model.calendar;
    WeekSelection& weeks = model.weeks;
    const int end = weeks.dated ? calendar.day_count() : calendar.week_type_count();
    const int one_week = weeks.dated ? model.periods.days_per_week : 1;
    // With 5 days per week and the first teaching day at 3, a dated range of 0 to 0 becomes 3 to
    // 7. Counted in week types it becomes 1 to 1.
    weeks.chosen_first =
        std::min(first < 1 && weeks.dated ? first_teaching_day(calendar) : std::max(first, 1), end);
    weeks.chosen_last =
        std::min(last < weeks.chosen_first ? weeks.chosen_first + one_week - 1 : last, end);
}

void week_choose(Model& model, int day) {
    const SchoolCalendar& calendar = model.calendar;
    if (model.weeks.dated) {
        day = std::clamp(day, first_teaching_day(calendar), calendar.day_count());
        const int week_start = day - (calendar.school_day(day).weekday - 1);
        // The end is counted from the unclamped Monday. If day 1 is a Wednesday, `week_start` is
        // -1 and a week of 5 days runs from 1 to 3, its Friday.
        range_choose(model, std::max(week_start, 1), week_start + model.periods.days_per_week - 1);
    } else {
        range_choose(model, day, day);
    }
    model.weeks.chosen_day = model.weeks.chosen_first;
}

WeekContext chosen_context(const Model& model) {
    const WeekSelection& weeks = model.weeks;
    if (weeks.dated)
        return {model.calendar.teaching_days_mark(weeks.chosen_first, weeks.chosen_last), true,
                false};
    if (!weeks.periodic)
        return {model.calendar.whole_year()};
    // Types 2 to 3 give 0x40 | 0x20 = 0x60.
    WeekTypeMask types = 0;
    for (int type = weeks.chosen_first; type <= weeks.chosen_last; ++type)
        types |= week_type_bit(type);
    return {model.calendar.teaching_days_mark(0, endless_year, types), false, true};
}

/// One reason, and a holiday before the others: a holiday in the first or the last week lies inside
/// the school year, and the timetable names only one reason.
NoSchool no_school_on(const SchoolCalendar& calendar, const DaySet& days, int weekday) {
    if (calendar.weekday_teaching_check(days, weekday))
        return NoSchool::no;
    for (int number = days.first_day; number <= days.last_day; ++number)
        if (const SchoolDay day = calendar.school_day(number);
            day.weekday == weekday && day.holiday != 0)
            return NoSchool::holidays;
    if (days.first_day <= week_length)
        return NoSchool::before_year;
    // In a year of 300 days, a range that ends on day 293 or later touches the end.
    return days.last_day >= calendar.day_count() - week_length ? NoSchool::after_year
                                                               : NoSchool::no;
}

}  // namespace

void week_select_from_day(Model& model, int day) {
    week_choose(model, day);
    week_selection_apply(model);
}

void week_select_range(Model& model, int first, int last) {
    range_choose(model, first, last);
    week_selection_apply(model);
}

void week_selection_apply(Model& model) {
    WeekSelection& weeks = model.weeks;
    // A `chosen_day` that is still 0 is raised to the first teaching day, or to week type 1.
    if (weeks.varies() && weeks.chosen_first < 1)
        week_choose(model, weeks.chosen_day);
    else if (weeks.varies())
        range_choose(model, weeks.chosen_first, weeks.chosen_last);
    weeks.selected = chosen_context(model);
    // The marks are read from `weeks.selected`, so it has to be set before this loop.
    for (PeriodEntry& period : model.periods)
        period.no_school =
            weeks.dated ? no_school_on(model.calendar, weeks.selected, period.day) : NoSchool::no;
    grid_weeks_sync(model);
}

}  // namespace kadro::engine
