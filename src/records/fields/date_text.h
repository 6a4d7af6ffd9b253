// Date fields: yymmdd in a record, dd.mm.yy on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadro::records {

inline constexpr int date_field_width = 6;
inline constexpr int date_text_width = 8;

/// The field as dd.mm.yy; a blank field gives blanks.
std::string date_text_format(std::string_view field);

/// The value of the first two digits of the n-th run of digits (from 0) in the first ten
/// characters, runs being one character apart; -1 when that run is empty or missing.
int text_number_nth(std::string_view text, int n);

/// The field after the user typed `typed` over the date `stored`, or nothing for an impossible
/// date. Parts left out come from the stored date, or from `school_year_begin` (yymmdd) when none
/// is stored; a month before the one in which the school year begins belongs to its second year.
std::optional<std::string> date_text_parse(std::string_view typed, std::string_view stored,
                                           std::string_view school_year_begin);

}  // namespace kadro::records
