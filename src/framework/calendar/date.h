// Dates as the data file keeps them: day, month and a two-digit year.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadro {

inline constexpr int monday = 1;
inline constexpr int sunday = 7;
inline constexpr int weekday_count = 7;
inline constexpr int months_per_year = 12;

struct Date {
    int day = 1;
    int month = 1;
    int year = 1980;  ///< with its century

    friend bool operator==(const Date&, const Date&) = default;
};

/// 80-99 are 1980-1999, 00-79 are 2000-2079.
constexpr int year_with_century(int two_digits) {
    return two_digits + (two_digits >= 80 ? 1900 : 2000);
}

/// Reads "yymmdd"; nothing when the month or the day is out of range.
std::optional<Date> date_parse(std::string_view yymmdd);

int month_length(int month, int year);

/// The days from 1 January 1980 to the date, and back.
int date_serial(Date date);
Date date_from_serial(int serial);

/// 1 = Monday ... 7 = Sunday.
int date_weekday(Date date);

/// The week of the year, 1 to 53; week 1 is the one with the year's first Thursday.
int date_week(Date date);

std::string date_short_text(Date date);  ///< " 1. 9."
std::string date_text(Date date);        ///< " 1. 9.95"
std::string date_key(Date date);         ///< "0901", as records store a day of the school year

}  // namespace kadro
