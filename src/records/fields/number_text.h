// Numbers as the fixed-width texts that records and screens hold, and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data_format/text.h"

namespace kadro::records {

inline constexpr char default_decimal_character = '.';

/// Right-aligned with leading blanks; a number one digit too long keeps its last `width` digits.
std::string number_right_format(int value, int width);

/// Right-aligned with leading zeros; a number up to two digits too long keeps its last digits.
std::string number_zero_format(int value, int width);

/// `value` with its last `decimals` digits behind the decimal character, in `width` but at least
/// five characters: 123 with two decimals is " 1.23", -5 is "-0.05". What does not fit on the left
/// is lost, the sign first.
std::string fixed_point_format(int value, int width, int decimals,
                               char point = default_decimal_character);
std::string long_fixed_point_format(std::int64_t value, int width, int decimals,
                                    char point = default_decimal_character);

/// `digits` with the decimal character before the last `decimals` of them; blanks stay blanks.
std::string decimal_point_insert(std::string_view digits, int decimals,
                                 char point = default_decimal_character);

/// A value that is not negative, left-aligned and blank-padded; 0 gives blanks.
std::string long_text_compact(std::int64_t value, int width);

/// Exactly `width` digits with leading zeros.
std::string long_digits_format(std::int64_t value, int width);

/// The first run of digits, read across any '.', negative after a '-'; 0 without a digit.
int number_parse(std::string_view text);
std::int64_t long_parse(std::string_view text);

/// True unless the text is one run of digits between blanks, or all blank. A '-' is passed over in
/// texts of more than two characters.
bool number_text_invalid(std::string_view text);

/// Three-way comparison over the shorter text, in which '*' on either side ends the comparison as
/// equal and '?' matches any character.
int wildcard_compare(std::string_view a, std::string_view b);

}  // namespace kadro::records
