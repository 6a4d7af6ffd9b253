/*
 * Sorts the teachers' requests for days and half-days by weight and notes whether the timetable
 * fulfils them. Each teacher's whole days are first gathered in counters of their own, because
 * days_settle balances free days against denied wishes within one teacher, and only then do they
 * join the totals. Mornings and afternoons are not settled and go straight into the totals.
 */
#include "engine/diagnosis/free_day_statistics.h"

#include <algorithm>

#include "engine/cost/terms.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

/// Places in `FreeDayCounters::against`.
enum : std::size_t { minus_3, minus_2, minus_1 };

constexpr Request any_weight = request::any_against | request::any_wanted;

RequestCount sum_of(const std::array<RequestCount, 3>& counts) {
    RequestCount sum;
    for (const RequestCount& count : counts) {
        sum.wished += count.wished;
        sum.fulfilled += count.fulfilled;
    }
    return sum;
}

// Tests from the strongest weight down, so a wish with several bits counts once, at its strongest.
// A wish of kept_free ranks with -3 only when nothing else is set. Null means that nothing weighs
// against the part.
RequestCount* count_against(FreeDayCounters& counters, Request wish) {
    if ((wish & request::forbidden) != 0 || wish == request::kept_free)
        return &counters.against[minus_3];
    if (wish & request::strongly_unwanted)
        return &counters.against[minus_2];
    return wish & request::unwanted ? &counters.against[minus_1] : nullptr;
}

/// The mark of a request has stayed on its day, while its weight has gone to another.
bool moved_away(Request wish) {
    return (wish & request::negative) != 0 &&
           (wish & (request::forbidden | request::any_unwanted)) == 0;
}

/// Returns whether the part is free by a request that the engine has put there.
bool request_count(FreeDayCounters& counters, Request wish, int lessons) {
    counters.other_day += moved_away(wish);
    if (RequestCount* const count = count_against(counters, wish)) {
        ++count->wished;
        count->fulfilled += lessons == 0;
        return lessons == 0 && (wish & request::negative) == 0;
    }
    if (const int steps = wanted_steps(wish); steps > 0 && (wish & request::any_against) == 0) {
        // Three steps go to place 0 and one step to place 2, which matches the order +3, +2, +1 of
        // the array.
        RequestCount& count = counters.wanted[static_cast<std::size_t>(3 - steps)];
        ++count.wished;
        count.fulfilled += lessons > 0;
    }
    return false;
}

// The result of request_count is dropped, as substitutes matter only for whole days.
void half_day_count(FreeDayCounters& counters, Request wish, int lessons) {
    request_count(counters, wish, lessons);
    counters.without_request += lessons == 0 && (wish & any_weight) == 0;
}

// Bare marks on the halves do not count as requests. Any other bit there sends a free day on to be
// counted by halves.
bool free_without_request(const DayBlock& day) {
    constexpr Request marks = request::negative | request::kept_free;
    return day.lesson_count() == 0 && (day.whole_day & any_weight) == 0 &&
           ((day.morning | day.afternoon) & ~marks) == 0;
}

/// Any free day makes up for a -3 that was denied; a day that was moved is no -2 or -1 fulfilled.
void days_settle(FreeDayCounters& days, int substitutes) {
    RequestCount& forbidden = days.against[minus_3];
    // With two -3 wished, none fulfilled and three days free without request, two are made up and
    // one stays without request. Taking them off there keeps against_total from counting the same
    // day twice.
    const int made_up = std::min(forbidden.wished - forbidden.fulfilled, days.without_request);
    forbidden.fulfilled += made_up;
    days.without_request -= made_up;

    // A moved request counts only as far as a substitute day is really free: three moved and one
    // substitute leave one.
    days.other_day = std::min(days.other_day, substitutes);
    for (int moved = 0; moved < days.other_day; ++moved) {
        // The substitute was counted as fulfilled when its own day was visited, and against_total
        // adds other_day on top. One fulfilment is therefore taken back, from -2 while it has any
        // and otherwise from -1, but not below 0.
        int& fulfilled =
            days.against[days.against[minus_2].fulfilled > 0 ? minus_2 : minus_1].fulfilled;
        fulfilled = std::max(fulfilled - 1, 0);
    }
}

void counters_add(FreeDayCounters& sum, const FreeDayCounters& more) {
    for (const auto counts : {&FreeDayCounters::against, &FreeDayCounters::wanted})
        for (std::size_t weight = 0; weight < sum.against.size(); ++weight) {
            (sum.*counts)[weight].wished += (more.*counts)[weight].wished;
            (sum.*counts)[weight].fulfilled += (more.*counts)[weight].fulfilled;
        }
    sum.other_day += more.other_day;
    sum.without_request += more.without_request;
}

void teacher_count(const TimeGrid& grid, const TeacherRecord& teacher, FreeDayStatistics& totals) {
    FreeDayCounters days;
    int substitutes = 0;
    for (const GridDay& grid_day : grid.days) {
        const DayBlock& day = teacher.day_of(grid[grid_day.first]);
        // A true result adds one: this day is free through a request that replaces another.
        substitutes += request_count(days, day.whole_day, day.lesson_count());
        if (free_without_request(day)) {
            ++days.without_request;
        } else if ((day.whole_day & any_weight) == 0) {
            half_day_count(totals.mornings, day.morning, day.morning_count());
            // In a grid without afternoon periods, each afternoon would have no lessons and could
            // pass for one that is free without a request.
            if (grid.afternoon_periods > 0)
                half_day_count(totals.afternoons, day.afternoon, day.afternoon_count());
        }
    }
    // Settling needs the counts of all the teacher's days, so it waits for the end of the loop.
    days_settle(days, substitutes);
    counters_add(totals.whole_days, days);
}

}  // namespace

RequestCount FreeDayCounters::against_total() const {
    RequestCount total = sum_of(against);
    // Fulfilled may exceed wished here: one wish fulfilled and two days free without request give
    // 3 out of 1.
    total.fulfilled += other_day + without_request;
    return total;
}

RequestCount FreeDayCounters::wanted_total() const {
    return sum_of(wanted);
}

FreeDayStatistics free_day_statistics_compute(const Model& model) {
    FreeDayStatistics totals;
    for (const TeacherRecord& teacher : model.teachers)
        teacher_count(model.periods, teacher, totals);
    return totals;
}

}  // namespace kadro::engine
