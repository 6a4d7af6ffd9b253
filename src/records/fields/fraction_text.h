// Value fields: digits with implied decimals, or a fraction or a lettered code stored as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadro::records {

/// The field as it is shown, one character wider than it is stored.
std::string fraction_field_format(std::string_view field, int decimals);

/// The field of `length` characters that stores `typed`, or nothing when its integer part is too
/// long for it, or a number holds a letter past its sign or a second point.
std::optional<std::string> fraction_text_parse(std::string_view typed, int length, int decimals);

/// Whether a text that was refused is a number all the same, which then lies outside the range
/// of the field.
bool fraction_text_is_number(std::string_view typed);

/// The largest value of such a field as it is typed: "999.99" for 5 characters and 2 decimals.
std::string fraction_largest_text(int length, int decimals);

}  // namespace kadro::records
