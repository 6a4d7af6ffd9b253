// A clock that moves only when the test, or a wait of the program, moves it.
#pragma once

#include "platform/clock.h"

namespace kadro {

class ScriptedClock : public Clock {
public:
    /// Starts on Monday, 16 September 1996, at 9:30.
    ScriptedClock() { set({1996, 9, 16, 9, 30, 0}); }

    void set(const DateTime& time);
    void advance(std::chrono::milliseconds duration) { elapsed_ += duration; }
    /// Lets time pass while the program computes: each reading advances the clock by this much.
    /// A long run that polls once a second needs it.
    void tick_set(std::chrono::milliseconds tick) { tick_ = tick; }
    /// The time, without the tick of a reading.
    DateTime peek() const;

    DateTime now() override;
    std::chrono::milliseconds elapsed() override { return elapsed_ += tick_; }
    void wait(std::chrono::milliseconds duration) override { advance(duration); }

private:
    std::chrono::sys_time<std::chrono::milliseconds> origin_;
    std::chrono::milliseconds elapsed_{0};
    std::chrono::milliseconds tick_{0};
};

}  // namespace kadro
