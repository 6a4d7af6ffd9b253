/*
 * Does its date arithmetic on a serial number, the days since 1 January 1980, which is negative
 * for earlier dates. `date_serial` and `date_from_serial` convert by walking over whole years and
 * months, and the weekday and the week are derived from the serial. The other functions read or
 * write text forms.
 */
#include "framework/calendar/date.h"

#include <array>

#include "data_format/text.h"

namespace kadro {
namespace {

constexpr int epoch_year = 1980;
constexpr int epoch_weekday = 2;
constexpr int thursday = 4;

// Enough for 1980 to 2079, the years `year_with_century` is made for: 2000 is a leap year too.
bool is_leap(int year) {
    return year % 4 == 0;
}

int year_length(int year) {
    return is_leap(year) ? 366 : 365;
}

}  // namespace

std::optional<Date> date_parse(std::string_view yymmdd) {
    if (yymmdd.size() < 6)
        return std::nullopt;
    const Date date{.day = decimal_parse(yymmdd.substr(4, 2)),
                    .month = decimal_parse(yymmdd.substr(2, 2)),
                    .year = year_with_century(decimal_parse(yymmdd.substr(0, 2)))};
    if (date.month < 1 || date.month > months_per_year || date.day < 1 || date.day > 31)
        return std::nullopt;
    return date;
}

int month_length(int month, int year) {
    constexpr std::array lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : lengths.at(static_cast<std::size_t>(month - 1));
}

int date_serial(Date date) {
    int serial = date.day - 1;
    for (int month = 1; month < date.month; ++month)
        serial += month_length(month, date.year);
    for (int year = epoch_year; year < date.year; ++year)
        serial += year_length(year);
    // At most one of the two year loops runs. 31 December 1979 gives 30 + 334 - 365 = -1.
    for (int year = date.year; year < epoch_year; ++year)
        serial -= year_length(year);
    return serial;
}

Date date_from_serial(int serial) {
    Date date{.year = epoch_year};
    while (serial < 0)
        serial += year_length(--date.year);
    while (serial >= year_length(date.year))
        serial -= year_length(date.year++);
    // Serial 60 loses 31 for January and 29 for February 1980, which leaves 1 March.
    while (serial >= month_length(date.month, date.year))
        serial -= month_length(date.month++, date.year);
    date.day = serial + 1;
    return date;
}

int date_weekday(Date date) {
    const int days_since_a_monday = date_serial(date) + epoch_weekday - monday;
    // The second remainder serves dates before 1980: serial -2 gives -1, then 6, then 7, a Sunday.
    return (days_since_a_monday % weekday_count + weekday_count) % weekday_count + monday;
}

int date_week(Date date) {
    // A week belongs to the year of its Thursday. For Sunday, 1 January 1995, that is 29 December
    // 1994, so the week is 362 / 7 + 1 = 52.
    const int weeks_thursday = date_serial(date) - date_weekday(date) + thursday;
    const Date new_year{.year = date_from_serial(weeks_thursday).year};
    return (weeks_thursday - date_serial(new_year)) / weekday_count + 1;
}

std::string date_short_text(Date date) {
    return decimal_format_blanked(date.day, 2) + '.' + decimal_format_blanked(date.month, 2) + '.';
}

std::string date_text(Date date) {
    return date_short_text(date) + decimal_format(date.year % 100, 2);
}

std::string date_key(Date date) {
    return decimal_format(date.month, 2) + decimal_format(date.day, 2);
}

}  // namespace kadro
