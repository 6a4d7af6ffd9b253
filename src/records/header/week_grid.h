// The teaching week: which periods each day has, in which half of the day, and where breaks lie.
#pragma once

#include "data_format/time_requests.h"
#include "data_format/week_days.h"

#include <array>

namespace kadro::records {

class RecordTable;

struct WeekCell {
    DayPart part = DayPart::none;  ///< Morning, afternoon, or no period at all.
    bool break_after = false;      ///< No double period may span the break that follows.

    bool operator==(const WeekCell&) const = default;
};

enum class Bound { first, last };

/// Days and periods count from 1.
class WeekGrid {
public:
    int days = 0;
    int periods = 0;  ///< Of the longest day.

    /// Anywhere up to `max_week_days` and `max_day_periods`.
    WeekCell& cell(int day, int period);
    /// No period outside `days` and `periods`.
    WeekCell at(int day, int period) const;
    DayPart part(int day, int period) const { return at(day, period).part; }

    /// The first or last period of a day's morning or afternoon; 0 when it has none. A day without
    /// any period counts as one long morning.
    int day_part_period(Bound bound, DayPart part, int day) const;

    /// Makes the day's last `afternoon_periods` the afternoon and the rest the morning.
    void day_divide(int day, int afternoon_periods);

    int week_periods_count() const;
    /// The largest number of afternoon periods on one day.
    int longest_afternoon() const;

    bool operator==(const WeekGrid&) const = default;

private:
    int part_count(int day, DayPart part) const;

    std::array<std::array<WeekCell, max_day_periods>, max_week_days> cells_{};
};

/// From B3 and C1 to C7. A day that its record leaves empty, as in a new data set, is divided by
/// B3's number of afternoon periods.
WeekGrid week_grid_load(const RecordTable& data);

}  // namespace kadro::records
