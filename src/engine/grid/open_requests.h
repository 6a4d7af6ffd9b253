// Requests for free time that name no day, and the choice of days for them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/model/model.h"

namespace kadro::engine {

enum class FreePart { whole_day, morning, afternoon, either_half };
enum class FreeWeight { unwanted, strongly_unwanted, hard };  ///< -1, -2, -3

using OpenRequests = decltype(Attendee::open_requests);
using DayBlocks = decltype(Attendee::days);

/// Where `Attendee::open_requests` counts the requests of that kind.
constexpr std::size_t open_request_index(FreePart part, FreeWeight weight) {
    return 3 * static_cast<std::size_t>(part) + static_cast<std::size_t>(weight);
}

enum class DayChoice {
    strict,   ///< only parts of a day that never held a lesson
    relaxed,  ///< the cheapest, even with lessons
};

struct DayAssignment {
    DayBlocks days{};     ///< the element's, with the chosen days marked
    bool failed = false;  ///< some request found no day
};

/// Finds days for `requests` in the element's timetable, which is not changed.
DayAssignment indeterminate_days_assign(const Model& model, const Attendee& element,
                                        const OpenRequests& requests, DayChoice choice);

struct RangeDays {
    /// 2: the range is free and nothing is wanted in it; 1: it is free; 0: it cannot stay free.
    std::array<std::uint8_t, max_week_days> grades{};
    bool must_settle = false;  ///< the days asked for can no longer be had, or no longer as well
};

/// Looks for `days_asked` days on which the element's range of periods can stay free, given the day
/// requests `days`.
RangeDays indeterminate_range_days_count(const Model& model, Attendee& element,
                                         const DayBlocks& days, int days_asked);

/// Blocks the range on the best days, which settles the request. Returns false when there were too
/// few.
bool indeterminate_range_days_mark(const Model& model, Attendee& element, const RangeDays& found);

}  // namespace kadro::engine
