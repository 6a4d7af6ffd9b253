/*
 * Checks how requests for periods and day parts turn into record lines and back. The tests fill a
 * TimeRequests through its setters or through read, then compare lines() for one RequestLines kind
 * with literal records. The last test feeds written lines back in and compares whole objects.
 */
#include "records/requests/time_requests.h"

#include <gtest/gtest.h>

#include <random>

#include "support/record_text.h"

namespace kadro::records {
namespace {

// Starts from a fresh object, so whatever the result holds comes from the lines alone.
TimeRequests read(const std::vector<DataRecord>& lines) {
    TimeRequests requests(5, 8);
    requests.lines_read(lines, RequestLines::lessons);
    return requests;
}

// The request for every school day is set second but written first. Weight -3 is written as 1 and
// weight 1 as 4.
TEST(TimeRequests, PeriodsCommonToAllDaysComeFirst) {
    TimeRequests requests(5, 8);
    requests.time_request_range_set(1, 1, 5, 5);
    requests.time_request_range_set(-3, every_school_day, 1, 2);
    EXPECT_EQ(requests.lines(RequestLines::lessons), records_of({"Z111*1 -*2 1415"}));
}

// 12 and 23 fill the first slot; 34 opens a second, which repeats the weight digit 2.
TEST(TimeRequests, TwoSinglePeriodsOfOneWeightShareASlot) {
    TimeRequests requests(5, 8);
    for (int day = 1; day <= 3; ++day)
        requests.time_request_range_set(-2, day, day + 1, day + 1);
    EXPECT_EQ(requests.lines(RequestLines::breaks), records_of({"Y11212  23 1234"}));
}

// The period 21 leaves the rest of its slot blank, yet the day parts begin a new one.
TEST(TimeRequests, DayPartsNeverShareASlotWithPeriods) {
    TimeRequests requests(5, 8);
    requests.time_request_range_set(3, 2, 1, 1);
    requests.day_part_request_set(absolute_request_weight, 4, 0, DayPart::morning);
    requests.day_part_request_set(-1, every_school_day, 0, DayPart::afternoon);
    requests.day_part_request_set(-3, no_fixed_day, 2, DayPart::half_day);
    requests.day_part_request_set(2, no_fixed_day, 2, DayPart::whole_day);
    EXPECT_EQ(requests.lines(RequestLines::lessons), records_of({"Z11621     23* NX4 V2102H"}));
}

// 17 to 112 means periods 7 to 12 of day 1, of which 7 and 8 remain.
TEST(TimeRequests, ARangePastTheLastPeriodIsClippedAndOtherLinesAreLeftAlone) {
    const TimeRequests requests = read(records_of({"Z11117 -112", "Y11121 -28", "Z11130 -34"}));
    EXPECT_EQ(requests.lines(RequestLines::lessons), records_of({"Z11117 -18"}));
}

TEST(TimeRequests, WhatIsStoredReadsBackTheSame) {
    std::mt19937 random(4);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    // One object lives through all the steps, so later requests fall on top of earlier ones.
    TimeRequests requests(5, 8);
    for (int step = 0; step < 500; ++step) {
        // Drawn before the call because the upper bound of the range depends on it.
        const int first = between(1, 8);
        requests.time_request_range_set(between(-3, 9), between(1, 8), first, between(first, 8));
        requests.day_part_request_set(between(-3, 3), between(0, 8), between(0, 4),
                                      day_parts[between(0, 3)]);
        ASSERT_EQ(read(requests.lines(RequestLines::lessons)), requests) << "step " << step;
    }
}

}  // namespace
}  // namespace kadro::records
