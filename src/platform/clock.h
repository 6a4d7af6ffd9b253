// The time of day, and time that only runs forwards.
#pragma once

#include <chrono>

namespace kadro {

/// A local date and time.
struct DateTime {
    int year = 0;   ///< Four digits.
    int month = 0;  ///< 1 to 12.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime now() = 0;
    /// Since some moment in the past. Cheap enough to ask in an inner loop.
    virtual std::chrono::milliseconds elapsed() = 0;
    virtual void wait(std::chrono::milliseconds duration) = 0;
};

}  // namespace kadro
