/*
 * Reads the morning first, because the afternoon's start depends on where it ends: a morning of 1
 * to 6 turns a stated afternoon of 5 to 8 into 7 to 8.
 */
#include "data_format/week_days.h"

#include <algorithm>

namespace kadro {

std::array<HalfDay, 2> day_halves_read(const DataRecord& day_record) {
    const auto half_read = [&](Field first_field, Field last_field, int after) {
        const int stated_first = day_record.number(first_field);
        const HalfDay half{.first = std::max(stated_first, after + 1),
                           .last = std::min(day_record.number(last_field), max_day_periods)};
        // Tests the stated value, since the maximum above has already raised a 0 to at least 1.
        return stated_first == 0 ? HalfDay{} : half;
    };
    const HalfDay morning =
        half_read(week_day::first_morning_period, week_day::last_morning_period, 0);
    const HalfDay afternoon =
        half_read(week_day::first_afternoon_period, week_day::last_afternoon_period,
                  morning.empty() ? 0 : morning.last);
    return {morning, afternoon};
}

}  // namespace kadro
