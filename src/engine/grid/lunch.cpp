/*
 * Works out where a day divides into morning and afternoon, which cells matter for the lunch break
 * between them, and how evenly lunch is spread over the periods. The bounds depend on the lessons
 * in the cells, so they have to be found again after a change. The marks follow from the break
 * found within those bounds. The load update adds up the lunch demand of all classes and turns it
 * into a balance per period, which the marks then read when they decide whether to block a cell.
 */
#include "engine/grid/lunch.h"

#include <algorithm>

namespace kadro::engine {
namespace {

constexpr int blocking_weight_digit = 4;

bool break_may_move(const Model& model, const Attendee& element, const DayBounds& day) {
    const DayBlock& requests = element.day_of(model.periods[day.first]);
    return model.settings.first_lunch_period != 0 && day.lunch_due &&
           !element.has(ElementFlag::one_half_day) &&
           ((requests.morning | requests.afternoon) & request::any_against) == 0;
}

/// Ends the morning part at the last free period of the window that follows lessons.
void break_move(const Model& model, const Attendee& element, DayBounds& day) {
    // With lessons at 1 to 4, 6 and 8 and a window from 5 to 7, period 5 moves the afternoon's
    // start to 6; after the lesson at 6, period 7 moves it to 8. A second free period in a row
    // after lessons changes nothing, as no lesson has passed since.
    int lessons = 0;
    for (PeriodIndex period = day.first; period <= day.last; ++period)
        lessons += !element.cell(period).empty();

    int passed = 0;
    int before_break = 0;
    for (const PeriodEntry& period : model.periods.day_of(day.first)) {
        if (period.number_in_day > day.window_last)
            return;
        if (!element.cell(period.index).empty()) {
            ++passed;
            continue;
        }
        if (passed == 0 && period.afternoon())
            return;
        if (day.in_window(period.number_in_day) && (passed == 0 || passed > before_break)) {
            day.afternoon_first = period.index + 1;
            before_break = passed;
        }
        if (passed > 0 && passed == lessons)
            return;
    }
}

/// The free time around the middle of a day. Periods are numbers in the day, 0 = none.
struct LunchBreak {
    int last_morning_lesson = 0;
    int first_afternoon_lesson = 0;
    int run = 0;  ///< free periods of the window directly before the first afternoon lesson
    // Not reset together with `run`, so it keeps the start of an earlier run until a new one
    // begins.
    int run_start = 0;
    int longest_run = 0;

    void run_extend(int number, int periods) {
        if (run == 0 && periods > 0)
            run_start = number;
        run += periods;
        longest_run = std::max(longest_run, run);
    }
};

LunchBreak lunch_break_find(const Model& model, const Attendee& element, const DayBounds& day) {
    LunchBreak found;
    for (const PeriodEntry& period : model.periods.day_of(day.first)) {
        const int number = period.number_in_day;
        // Numbers skipped between the two parts count as free time: if the morning ends with 6 and
        // the afternoon starts with 8, one period starting at 7 is added.
        if (period.index == day.afternoon_first && period.index > day.first) {
            const int morning_end = model.periods[period.index - 1].number_in_day;
            found.run_extend(morning_end + 1, std::max(0, number - morning_end - 1));
        }
        if (element.cell(period.index).empty()) {
            found.run_extend(number, day.in_window(number) ? 1 : 0);
        } else if (period.index < day.afternoon_first) {
            found.last_morning_lesson = number;
            found.run = 0;
        } else {
            found.first_afternoon_lesson = number;
            // Free time after this lesson is no part of the break, so the run must stay as it is.
            break;
        }
    }
    return found;
}

enum class LunchEffect { none, missing, shortens };

LunchEffect morning_effect(const Attendee& element, const DayBounds& day, const LunchBreak& found,
                           int number) {
    const bool after_lessons = number >= found.last_morning_lesson;
    if (found.first_afternoon_lesson == 0 || (found.run > 0 && !after_lessons))
        return LunchEffect::none;
    // A lesson here leaves `distance` - 1 periods free. With a minimum of 2 and an afternoon
    // lesson at 8, period 6 leaves only 7 and is `missing` if the window has begun; period 5
    // leaves two and passes if the present run is long enough.
    const int distance = found.first_afternoon_lesson - number;
    if (number >= day.window_first &&
        (found.run < element.min_lunch_periods || distance <= element.min_lunch_periods))
        return LunchEffect::missing;
    return found.last_morning_lesson != 0 && after_lessons && distance > element.max_lunch_periods
               ? LunchEffect::shortens
               : LunchEffect::none;
}

// Mirrors `morning_effect`, except that `missing` is also possible while the afternoon has no
// lessons: after a morning that ends at 5, period 6 has distance 1 and, with a minimum of 1,
// leaves no lunch.
LunchEffect afternoon_effect(const Attendee& element, const DayBounds& day, const LunchBreak& found,
                             int number) {
    const bool has_lessons = found.first_afternoon_lesson != 0;
    const bool before_lessons = number <= found.first_afternoon_lesson;
    if (found.last_morning_lesson == 0 || (has_lessons && found.run > 0 && !before_lessons))
        return LunchEffect::none;
    const int distance = number - found.last_morning_lesson;
    if (number <= day.window_last &&
        (found.run < element.min_lunch_periods || distance <= element.min_lunch_periods))
        return LunchEffect::missing;
    return before_lessons && distance > element.max_lunch_periods ? LunchEffect::shortens
                                                                  : LunchEffect::none;
}

bool lunch_matters(const Model& model, const Attendee& element) {
    return model.periods.afternoon_periods > 0 &&
           (element.min_lunch_periods != 0 ||
            element.max_lunch_periods < model.periods.periods_per_day);
}

void lunch_demand_add(Model& model, const ClassRecord& school_class, const GridDay& school_day,
                      int amount) {
    const DayBlock& block = school_class.day_of(model.periods[school_day.first]);
    if (block.morning_count() == 0 || block.afternoon_count() == 0)
        return;
    const DayBounds day = day_bounds_find(model, school_class, school_day.first);
    // Only free periods before the class's last lesson count as lunch.
    PeriodIndex last = day.last;
    while (last > day.first && school_class.cell(last).empty())
        --last;
    for (PeriodIndex period = day.first; period <= last; ++period)
        if (school_class.cell(period).empty() &&
            day.in_window(model.periods[period].number_in_day) &&
            (school_class.request_at(period) & request::strongly_wanted) == 0)
            model.periods[period].lunch_demand += amount;
}

/// Rewards a lesson at a period when too many have lunch, and charges one when too few do.
void lunch_balances_set(Model& model, const GridDay& day) {
    int total = 0;
    int periods_in_demand = 0;
    for (const PeriodEntry& period : model.periods.day_of(day.first)) {
        total += period.lunch_demand;
        periods_in_demand += period.lunch_demand != 0;
    }
    // Rounded up. Demands of 10, 4 and 3 give (17 + 2) / 3 = 6; then 10 is crowded and gets -4
    // times the weight unless it exceeds a set capacity, while 4 and 3 get +2 and +3 times. A day
    // without demand must not reach the division.
    const int average = total == 0 ? 0 : (total + periods_in_demand - 1) / periods_in_demand;
    const int weight = model.weights.gwkmpma / 2;
    const int capacity = model.settings.classes_at_lunch;

    for (PeriodIndex index = day.first; index <= day.last; ++index) {
        PeriodEntry& period = model.periods[index];
        const int demand = period.lunch_demand;
        const bool crowded = demand > average + 1;
        if (crowded && capacity != 0 && demand > capacity)
            period.lunch_balance = -model.weights.gwkmitp;
        else if (crowded || (demand != 0 && demand < average - 1))
            period.lunch_balance = (average - demand) * weight;
        else
            period.lunch_balance = 0;
    }
}

}  // namespace

DayBounds day_bounds_find(const Model& model, const Attendee& element, PeriodIndex period) {
    const PeriodEntry& first = model.periods[model.periods[period].day_first];
    DayBounds day{.first = first.index,
                  .afternoon_first = first.morning ? first.half_day_last + 1 : first.index,
                  .last = first.day_last,
                  .lunch_due = first.half_day_last < first.day_last,
                  .window_first = model.settings.first_lunch_period,
                  .window_last = model.settings.last_lunch_period};
    // Without a window in the settings, it is laid around the end of the morning: 6 morning
    // periods and a maximum of 2 give 5 to 8.
    if (day.window_first == 0) {
        day.window_first = model.periods.morning_periods - element.max_lunch_periods + 1;
        day.window_last = model.periods.morning_periods + element.max_lunch_periods;
    }
    if (break_may_move(model, element, day))
        break_move(model, element, day);
    return day;
}

void lunch_marks_update(const Model& model, Attendee& element, const DayBounds& day,
                        int weight_digit) {
    if (!lunch_matters(model, element))
        return;
    const LunchBreak found = lunch_break_find(model, element, day);
    // Blocking needs lessons on both sides and a break no longer than the minimum, so that one
    // more lesson in it would leave too little.
    const bool keeps_free =
        model.run.phase <= Phase::placing && weight_digit >= blocking_weight_digit &&
        !element.has(ElementFlag::day_is_one_part) && found.run <= element.min_lunch_periods &&
        found.last_morning_lesson != 0 && found.first_afternoon_lesson != 0;

    for (const PeriodEntry& period : model.periods.day_of(day.first)) {
        TimetableCell& cell = element.cell(period.index);
        const int number = period.number_in_day;
        const LunchEffect effect = period.index < day.afternoon_first
                                       ? morning_effect(element, day, found, number)
                                       : afternoon_effect(element, day, found, number);
        // A lesson in place is flagged only if no free run that was found is long enough; a free
        // cell can be flagged even while lunch still fits.
        const bool missing = effect == LunchEffect::missing && number >= found.run_start &&
                             (cell.empty() || found.longest_run < element.min_lunch_periods);
        cell.flags.set(CellFlag::lunch_too_long, effect == LunchEffect::shortens);
        cell.flags.set(CellFlag::lunch_missing, missing);
        // A negative balance means that too many have lunch then, so the period stays open for a
        // lesson. Unlike the two flags above, `blocked` is only set here, never cleared.
        if (missing && keeps_free && cell.empty() && period.lunch_balance >= 0 &&
            (element.request_at(period.index) & request::strongly_wanted) == 0)
            cell.flags.set(CellFlag::blocked);
    }
}

void lunch_load_update(Model& model, LunchCount count) {
    // The demand is added up class by class, so it must start from 0.
    for (PeriodEntry& period : model.periods)
        period.lunch_demand = 0;
    for (const GridDay& day : model.periods.days) {
        for (const ClassRecord& school_class : model.classes)
            lunch_demand_add(model, school_class, day,
                             count == LunchCount::pupils ? std::max(1, school_class.pupils) : 1);
        // The average needs the demand of all classes on this day, so this has to follow the loop.
        lunch_balances_set(model, day);
    }
}

}  // namespace kadro::engine
