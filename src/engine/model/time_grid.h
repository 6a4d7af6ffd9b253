// The periods of the week, each with all that the grids and the cost terms need to know about it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data_format/week_days.h"
#include "engine/model/ids.h"

namespace kadro::engine {

/// One bit per day with periods: the first is bit 7, the second bit 6, ...
using DayMask = std::uint8_t;
/// One bit per period of a day, in 24 bits: period 1 is bit 23, period 2 bit 22, ...
using PeriodMask = std::uint32_t;

/// Why the selected weeks hold no school day on a weekday.
enum class NoSchool : std::uint8_t { no, before_year, after_year, holidays };

struct PeriodEntry {
    PeriodIndex index = 0;
    int day = 0;            ///< weekday, 1 = Monday; what the data file stores
    int day_index = 0;      ///< among the days that have periods, from 0
    int half_day = 0;       ///< among the half-days that have periods, from 1
    int number_in_day = 0;  ///< from 1; what the data file stores

    bool morning = false;
    bool first_of_day = false;
    bool last_of_day = false;
    bool first_of_half_day = false;
    bool last_of_half_day = false;
    bool last_but_one_of_half_day = false;
    bool last_of_week = false;
    bool joins_next = false;      ///< the next period follows without a break
    bool joins_previous = false;  ///< the previous period precedes without a break
    NoSchool no_school = NoSchool::no;

    PeriodIndex previous = no_period;  ///< within the half-day
    PeriodIndex next = no_period;      ///< within the half-day
    PeriodIndex day_first = 0;
    PeriodIndex day_last = 0;
    PeriodIndex half_day_first = 0;
    PeriodIndex half_day_last = 0;

    DayMask day_bit = 0;
    DayMask adjacent_days = 0;  ///< cyclic over the week
    DayMask days_two_away = 0;  ///< cyclic over the week
    PeriodMask period_bit = 0;
    PeriodMask next_period_bit = 0;
    PeriodMask previous_period_bit = 0;  ///< bit 0 for period 1

    int lunch_demand = 0;
    int lunch_balance = 0;
    /// Teachers minus classes that are placed or blocked here.
    int teacher_balance = 0;

    std::string day_label;     ///< two letters
    std::string period_label;  ///< two digits, counted from the school's first period number

    bool afternoon() const { return !morning; }
    PeriodMask adjacent_periods() const { return next_period_bit | previous_period_bit; }
    /// As messages show it: "Sg-03".
    std::string name() const { return day_label + '-' + period_label; }
};

/// A day that has periods.
struct GridDay {
    int weekday = 0;  ///< 1 = Monday
    PeriodIndex first = 0;
    PeriodIndex last = 0;
};

/// The period table in week order: morning before afternoon, day after day.
struct TimeGrid {
    std::vector<PeriodEntry> periods;
    std::vector<GridDay> days;  ///< by `PeriodEntry::day_index`
    int days_per_week = 0;      ///< as the school states it; days without periods count
    int periods_per_day = 0;
    int morning_periods = 0;    ///< a day
    int afternoon_periods = 0;  ///< a day

    int size() const { return static_cast<int>(periods.size()); }
    PeriodEntry& operator[](PeriodIndex period) {
        return periods[static_cast<std::size_t>(period)];
    }
    const PeriodEntry& operator[](PeriodIndex period) const {
        return periods[static_cast<std::size_t>(period)];
    }
    auto begin() { return periods.begin(); }
    auto end() { return periods.end(); }
    auto begin() const { return periods.begin(); }
    auto end() const { return periods.end(); }

    /// The periods of the day in which `period` lies.
    std::span<const PeriodEntry> day_of(PeriodIndex period) const {
        const PeriodEntry& entry = (*this)[period];
        return {&(*this)[entry.day_first],
                static_cast<std::size_t>(entry.day_last - entry.day_first + 1)};
    }
    /// The period with that weekday and number in the day, or `no_period`.
    PeriodIndex find(int day, int number_in_day) const;
};

class RecordStore;

/// Builds the table from the header records B3 and C1 to C7. The day labels come with
/// `day_labels_load`.
TimeGrid time_grid_build(const RecordStore& store);

}  // namespace kadro::engine
