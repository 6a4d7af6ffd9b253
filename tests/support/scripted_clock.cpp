/*
 * Keeps the time as an origin plus the elapsed milliseconds, so that setting a new date leaves the
 * elapsed count alone.
 */
#include "support/scripted_clock.h"

namespace kadro {

using namespace std::chrono;

void ScriptedClock::set(const DateTime& time) {
    // Takes off what has already elapsed, because peek adds it again: after 5 seconds, setting
    // 9:30:00 stores 9:29:55.
    origin_ = sys_days(year(time.year) / time.month / time.day) + hours(time.hour) +
              minutes(time.minute) + seconds(time.second) - elapsed_;
}

DateTime ScriptedClock::peek() const {
    const auto moment = origin_ + elapsed_;
    const year_month_day date(floor<days>(moment));
    const hh_mm_ss time(moment - floor<days>(moment));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

// Ticks before it reads, so the result already includes this reading's tick.
DateTime ScriptedClock::now() {
    advance(tick_);
    return peek();
}

}  // namespace kadro
