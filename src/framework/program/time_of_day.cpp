/*
 * Formats a date and a time for the screens, and reports when a clock has moved into another
 * second.
 */
#include "framework/program/time_of_day.h"

#include "data_format/text.h"
#include "framework/calendar/date.h"

#include <utility>

namespace kadro {

std::string date_today_text(const DateTime& now) {
    return date_text({.day = now.day, .month = now.month, .year = now.year});
}

std::string time_now_text(const DateTime& now) {
    return decimal_format_blanked(now.hour, 2) + '.' + decimal_format(now.minute, 2);
}

bool SecondTicker::ticked() {
    // Whole seconds are compared: 4.9 followed by 5.0 counts as a change.
    const auto second = std::chrono::floor<std::chrono::seconds>(clock_.elapsed());
    return std::exchange(last_, second) != second;
}

}  // namespace kadro
