// The date and the time as the screens show them.
#pragma once

#include "platform/clock.h"

#include <string>

namespace kadro {

/// " 5. 3.96": day and month behind blanks, the year in two digits.
std::string date_today_text(const DateTime& now);

/// " 9.05".
std::string time_now_text(const DateTime& now);

/// Lets a long loop do something once in each second of the clock.
class SecondTicker {
public:
    explicit SecondTicker(Clock& clock) : clock_(clock) {}

    /// True at the first call, and whenever the second has changed since the last.
    bool ticked();

private:
    Clock& clock_;
    std::chrono::seconds last_{-1};
};

}  // namespace kadro
