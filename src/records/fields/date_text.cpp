/*
 * Converts dates between their stored and their displayed form and completes what the user left
 * out. Typed text is split into runs of digits for day, month and year, merged with the stored
 * date or the beginning of the school year, and accepted only if the calendar has that day.
 */
#include "records/fields/date_text.h"

#include "records/fields/number_text.h"

#include <algorithm>
#include <chrono>

namespace kadro::records {
namespace {

constexpr std::size_t scanned_characters = 10;
constexpr int years_a_century = 100;

enum TypedPart { typed_day, typed_month, typed_year };

struct DateParts {
    int year;
    int month;
    int day;
};

DateParts parts_of(std::string_view field) {
    if (field.size() < date_field_width)
        return {};
    return {number_parse(field.substr(0, 2)), number_parse(field.substr(2, 2)),
            number_parse(field.substr(4, 2))};
}

// In "5.3.24" run 0 is "5", run 1 "3" and run 2 "24"; in "5..24" run 1 is empty. `n` must not be
// negative, as the loop ends only at 0.
std::string_view digit_run(std::string_view text, int n) {
    text = text.substr(0, scanned_characters);
    for (;; --n) {
        const std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
        if (n == 0)
            return text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

bool possible(const DateParts& date) {
    using namespace std::chrono;
    return year_month_day{year{2000 + date.year}, month(date.month), day(date.day)}.ok();
}

}  // namespace

std::string date_text_format(std::string_view field) {
    if (is_blank(field) || field.size() < date_field_width)
        return std::string(date_text_width, ' ');
    return {field[4], field[5], '.', field[2], field[3], '.', field[0], field[1]};
}

int text_number_nth(std::string_view text, int n) {
    const std::string_view run = digit_run(text, n);
    return run.empty() ? -1 : number_parse(run.substr(0, 2));
}

std::optional<std::string> date_text_parse(std::string_view typed, std::string_view stored,
                                           std::string_view school_year_begin) {
    const DateParts begin = parts_of(school_year_begin);
    // With a beginning of 240901, nothing stored and "15.3" typed, March lies before September and
    // the year is still 24, so it becomes 25 and the result is "250315". A typed year switches
    // this step off.
    DateParts date = is_blank(stored) ? begin : parts_of(stored);
    const int day = text_number_nth(typed, typed_day);
    const int month = text_number_nth(typed, typed_month);
    // The whole run is taken, not its first two digits, so that "2025" gives 25 below and not 20.
    const std::string_view year = digit_run(typed, typed_year);
    if (day < 0 && month < 0 && year.empty())
        return std::nullopt;

    if (day >= 0)
        date.day = day;
    if (month >= 0)
        date.month = month;
    if (!year.empty())
        date.year = number_parse(year);
    else if (month >= 0 && month < begin.month && date.year == begin.year)
        ++date.year;
    // Also brings 99 + 1 back to 0, and must precede the check, which adds 2000.
    date.year %= years_a_century;

    if (!possible(date))
        return std::nullopt;
    return number_zero_format(date.year, 2) + number_zero_format(date.month, 2) +
           number_zero_format(date.day, 2);
}

}  // namespace kadro::records
