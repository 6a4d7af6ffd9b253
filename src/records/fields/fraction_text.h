// Value fields: digits with implied decimals, or a fraction or a lettered code stored as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kadro::records {

/// The field as it is shown, one character wider than it is stored.
std::string fraction_field_format(std::string_view field, int decimals);

/// The field of `length` characters that stores `typed`, or nothing when its integer part is too
/// long for it or a number holds a letter past its sign.
std::optional<std::string> fraction_text_parse(std::string_view typed, int length, int decimals);

}  // namespace kadro::records
