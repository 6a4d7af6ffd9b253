#include "platform/posix/posix_clock.h"

#include <thread>

namespace kadro {

DateTime local_time(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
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
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void PosixClock::wait(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace kadro
