/*
 * Cuts, fills and rewrites text by column, and turns numbers into columns and back. Functions that
 * return a view point into the caller's characters, which must outlive the view. `text_place`
 * alone changes its argument; the rest build new strings. The number formats all rest on
 * `digits_of`, which drops high digits that do not fit instead of widening the column.
 */
#include "data_format/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kadro {
namespace {

/// The lowest `width` digits of a magnitude, behind a filling.
std::string digits_of(int value, int width, char filling) {
    std::string digits(std::max(width, 0), filling);
    long magnitude = std::labs(value);
    // Fills from the right and tests for 0 only after writing, so 0 still gives "0"; 1234 in width
    // 3 gives "234".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        if (magnitude == 0)
            break;
    }
    return digits;
}

}  // namespace

int text_trimmed_length(std::string_view text) {
    return length_of(trimmed_right(text));
}

std::string_view trimmed_right(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // With nothing but blanks, npos + 1 wraps to 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trimmed(std::string_view text) {
    text = trimmed_right(text);
    // For an empty text the search gives npos, and substr throws on a start beyond the size.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view columns_of(std::string_view text, int column, int width) {
    if (column < 1 || column > length_of(text) || width < 1)
        return {};
    // Column 4, width 3 of "ABCDE" gives "DE".
    return text.substr(column - 1, width);
}

std::string padded(std::string_view text, int width) {
    std::string result(text);
    result.resize(std::max(width, 0), ' ');
    return result;
}

void text_place(std::string& line, int column, std::string_view text) {
    const int first = std::max(column, 1);
    const int last = std::min(column + length_of(text) - 1, length_of(line));
    // "ABCD" at column -1 of a five-character line: first is 1, last is 2, and "CD" lands there.
    // Equal lengths keep the line's length.
    if (first <= last)
        line.replace(first - 1, last - first + 1, text.substr(first - column, last - first + 1));
}

std::string blanks_squeeze(std::string_view text) {
    std::string result(text);
    // The tail that std::remove leaves is unspecified, so it is blanked: "A B C" becomes "ABC  ".
    std::fill(std::remove(result.begin(), result.end(), ' '), result.end(), ' ');
    return result;
}

std::string double_blanks_squeeze(std::string_view text) {
    std::string result(text);
    const auto both_blank = [](char left, char right) { return left == ' ' && right == ' '; };
    std::fill(std::unique(result.begin(), result.end(), both_blank), result.end(), ' ');
    return result;
}

std::string blanks_replace(std::string_view text, char replacement) {
    std::string result(text);
    std::replace(result.begin(), result.end(), ' ', replacement);
    return result;
}

int decimal_parse(std::string_view text) {
    std::uint16_t value = 0;
    for (const char character : text)
        if (is_digit(character))
            value = static_cast<std::uint16_t>(value * 10 + (character - '0'));
    // 40000 comes back as -25536. A minus sign is skipped like any other character, so "-5" gives
    // 5.
    return static_cast<std::int16_t>(value);
}

std::string decimal_format(int value, int width) {
    return digits_of(value, width, '0') + (value < 0 ? "-" : "");
}

std::string decimal_format_blanked(int value, int width) {
    // The sign takes one of the columns: -12 in width 4 is " 12-".
    if (value < 0 && width > 0)
        return digits_of(value, width - 1, ' ') + '-';
    return digits_of(value, width, ' ');
}

std::string number_left_format(int value, int width) {
    return padded(trimmed(decimal_format_blanked(value, width)), width);
}

}  // namespace kadro
