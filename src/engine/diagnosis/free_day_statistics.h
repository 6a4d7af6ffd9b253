// How many of the teachers' requests for whole days and half-days the timetable fulfils.
#pragma once

#include <array>

namespace kadro::engine {

struct Model;

struct RequestCount {
    int wished = 0;
    int fulfilled = 0;

    friend bool operator==(const RequestCount&, const RequestCount&) = default;
};

/// For whole days, for mornings, or for afternoons.
struct FreeDayCounters {
    std::array<RequestCount, 3> against{};  ///< the weights -3, -2, -1
    std::array<RequestCount, 3> wanted{};   ///< the weights +3, +2, +1
    int other_day = 0;                      ///< free, though not on the day that was asked for
    int without_request = 0;                ///< free, though nobody asked

    /// Every part that is free counts as fulfilled here.
    RequestCount against_total() const;
    RequestCount wanted_total() const;
};

/// A day that has a request as a whole, or is free without one, is not counted by halves.
struct FreeDayStatistics {
    FreeDayCounters whole_days;
    FreeDayCounters mornings;
    FreeDayCounters afternoons;
};

FreeDayStatistics free_day_statistics_compute(const Model& model);

}  // namespace kadro::engine
