/*
 * Reads the calendar time for `now` and a steady counter for `elapsed`, and blocks the calling
 * thread in `wait`.
 */
#include "platform/posix/posix_clock.h"

#include <thread>

namespace kadro {

DateTime local_time(std::time_t moment) {
    // The system counts the years from 1900 and the months from 0.
    constexpr int first_year = 1900;
    constexpr int first_month = 1;
    std::tm parts{};
    localtime_r(&moment, &parts);
    // For January 2025 the system gives year 125 and month 0.
    return {.year = parts.tm_year + first_year,
            .month = parts.tm_mon + first_month,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec};
}

DateTime PosixClock::now() {
    return local_time(std::time(nullptr));
}

std::chrono::milliseconds PosixClock::elapsed() {
    using namespace std::chrono;
    // Only differences between two results mean anything, but setting the system's clock does not
    // disturb them.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void PosixClock::wait(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace kadro
