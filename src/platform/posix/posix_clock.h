// The system's clocks.
#pragma once

#include "platform/clock.h"

#include <ctime>

namespace kadro {

// Converts a moment to the computer's time zone; `PosixClock::now` and the files' modification
// times share it.
DateTime local_time(std::time_t moment);

class PosixClock : public Clock {
public:
    DateTime now() override;
    std::chrono::milliseconds elapsed() override;
    void wait(std::chrono::milliseconds duration) override;
};

}  // namespace kadro
