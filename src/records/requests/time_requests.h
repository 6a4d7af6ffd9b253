// The time requests of one element, as the grids in which they are edited, printed and consulted.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/time_requests.h"
#include "data_format/week_days.h"

namespace kadro::records {

/// Which of an element's request lines are meant. The value is their type letter.
enum class RequestLines : char {
    lessons = request_line::code.front(),
    breaks = request_line::break_code.front(),  ///< a teacher's requests for supervised breaks
};

/// The weight of what must stay free, and of what should be occupied.
inline constexpr int forbidden_weight = lowest_request_weight;
inline constexpr int wanted_weight = 3;

/// The day number that stands for every school day, and the one for no fixed day.
inline constexpr int every_school_day = 8;
inline constexpr int no_fixed_day = 0;

inline constexpr std::array day_parts{DayPart::morning, DayPart::afternoon, DayPart::whole_day,
                                      DayPart::half_day};

/// Two characters: sign and digit, " X" for the absolute block, blanks for 0. From 10 on the digit
/// is a letter.
std::string request_weight_text(int weight);

/// Days count from 1 to 7 and periods from 1 to 24; what lies outside has weight 0.
class TimeRequests {
public:
    /// No requests, in a week of that many school days and periods a day.
    TimeRequests(int days, int periods_per_day);

    int days() const { return days_; }
    int periods_per_day() const { return periods_per_day_; }

    int weight(int day, int period) const;
    int weight(int day, DayPart part) const;

    /// How many such parts of the week, on days not fixed, carry the weight -3, -2 or -1.
    int count(int weight, DayPart part) const;

    /// Gives the periods from `first` to `last` of a day, or of `every_school_day`, the weight.
    /// The range is clipped to the day; one that begins before period 1 sets nothing.
    void time_request_range_set(int weight, int day, int first, int last);

    /// Sets the weight of a part of a day or of `every_school_day`; with `no_fixed_day` and a
    /// negative weight it sets the count (at most 9) instead.
    void day_part_request_set(int weight, int day, int count, DayPart part);

    /// Adds the requests of those of the records that are such lines.
    void lines_read(std::span<const DataRecord> records, RequestLines which);

    /// The requests packed into lines.
    std::vector<DataRecord> lines(RequestLines which) const;

    /// How many requests the lines hold: a range of periods, a part of a day, a count of parts
    /// without a fixed day, each given to one day or to all school days alike.
    int requests_count() const;

    bool operator==(const TimeRequests&) const = default;

private:
    using PartValues = std::array<int, day_parts.size()>;

    int days_;
    int periods_per_day_;
    std::array<std::array<int, max_day_periods>, max_week_days> period_weights_{};
    std::array<PartValues, max_week_days> part_weights_{};
    std::array<PartValues, -forbidden_weight> part_counts_{};
};

}  // namespace kadro::records
