// The columns of C1 to C7, which say how each day of the teaching week is divided.
#pragma once

#include <array>

#include "data_format/data_record.h"

namespace kadro {

inline constexpr int max_week_days = 7;
inline constexpr int max_day_periods = 24;
inline constexpr int max_week_periods = 146;

/// Periods count from 1 and are left-aligned; 0 means none.
namespace week_day {
/// The place in the data file of the record of day 1 (Monday) to 7.
constexpr int position(int day) {
    return 18 + day;
}
inline constexpr Field first_morning_period{.column = 3, .width = 2};
inline constexpr Field last_morning_period{.column = 5, .width = 2};
inline constexpr Field first_afternoon_period{.column = 7, .width = 2};
inline constexpr Field last_afternoon_period{.column = 9, .width = 2};

inline constexpr int break_count = 5;
/// Break 0 to 4, ascending: the period after which no double period may go on.
constexpr Field break_after(int index) {
    return {.column = 11 + 2 * index, .width = 2};
}
}  // namespace week_day

/// The periods of a morning or an afternoon, numbered within the day; none when last < first.
struct HalfDay {
    int first = 0;
    int last = -1;

    bool empty() const { return last < first; }
};

/// The morning and the afternoon that a day's record gives the day, as main menu II builds them:
/// each from its first to its last period, and only when it has a first period; the afternoon
/// begins after the morning, whatever its record says. A record without a last period of either
/// half gives the day none, though the week grid shows it whole until it is stored again.
std::array<HalfDay, 2> day_halves_read(const DataRecord& day_record);

}  // namespace kadro
