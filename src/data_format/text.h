// Fixed-width text: padding, trimming and squeezing, and decimal numbers in columns.
#pragma once

#include <string>
#include <string_view>

namespace kadro {

constexpr bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

/// One column that counts beyond 9: '0'-'9', then letters of either case for 10 to 35; else 0.
constexpr int digit_decode(char character) {
    const int letter = character | 0x20;
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a' + 10;
    return is_digit(character) ? character - '0' : 0;
}

constexpr bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

/// The length as the signed number that rows, columns and widths are reckoned in.
constexpr int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

/// A text that is shown or printed ends at '$' or NUL.
constexpr std::string_view text_until_end(std::string_view text) {
    return text.substr(0, text.find_first_of(std::string_view("$\0", 2)));
}

/// The length up to the last character that is not a blank. A NUL ends the text.
int text_trimmed_length(std::string_view text);

std::string_view trimmed_right(std::string_view text);
std::string_view trimmed(std::string_view text);

/// What a text has of `width` characters from a 1-based column on; empty beyond its end.
std::string_view columns_of(std::string_view text, int column, int width);

/// Exactly `width` characters: cut, or filled with blanks.
std::string padded(std::string_view text, int width);

/// Writes over a line from a 1-based column on. What falls outside the line is left out.
void text_place(std::string& line, int column, std::string_view text);

/// Moves everything that is not a blank to the front. The length stays.
std::string blanks_squeeze(std::string_view text);

/// Reduces each run of blanks to one. The length stays.
std::string double_blanks_squeeze(std::string_view text);

std::string blanks_replace(std::string_view text, char replacement);

/// The number that the digits of a text make, whatever stands between them; 0 without digits.
/// Files hold 16-bit numbers, so larger ones wrap.
int decimal_parse(std::string_view text);

/// The lowest `width` digits with leading zeros. A negative number is one character longer: its
/// '-' follows the digits.
std::string decimal_format(int value, int width);

/// Exactly `width` characters, right-aligned behind blanks. A negative number ends in '-'.
std::string decimal_format_blanked(int value, int width);

/// Exactly `width` characters, left-aligned.
std::string number_left_format(int value, int width);

}  // namespace kadro
