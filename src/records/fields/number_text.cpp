/*
 * Converts between integers and the fixed-width texts of fields, with decimals implied: formatting
 * inserts the point among the digits and parsing reads across it, so 1.23 comes back as 123 and
 * the caller has to know the scale. Further functions check texts and compare them with wildcards.
 */
#include "records/fields/number_text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kadro::records {
namespace {

constexpr std::string_view decimal_digits = "0123456789";
constexpr int fixed_point_least_width = 5;

/// The right-aligning formats write this many characters more than they keep.
constexpr int guard_characters = 2;

std::string padded_left(std::string text, int width, char fill) {
    if (std::ssize(text) < width)
        text.insert(0, width - text.size(), fill);
    return text;
}

}  // namespace

std::string number_right_format(int value, int width) {
    // With width 3, 1234 becomes " 1234" and loses its first two characters, which leaves "234";
    // the blank stands where a minus would, so both signs are cut alike.
    const std::string text = (value < 0 ? "" : " ") + std::to_string(value);
    return padded_left(text, width + guard_characters, ' ').substr(guard_characters, width);
}

std::string number_zero_format(int value, int width) {
    const std::string digits = std::to_string(std::abs(value));
    return padded_left(digits, width + guard_characters, '0').substr(guard_characters, width);
}

std::string fixed_point_format(int value, int width, int decimals, char point) {
    return long_fixed_point_format(value, width, decimals, point);
}

std::string long_fixed_point_format(std::int64_t value, int width, int decimals, char point) {
    width = std::max({width, fixed_point_least_width, decimals + 1});
    std::string text = decimal_point_insert(long_digits_format(value, width - 1), decimals, point);

    // Zeros are blanked only up to the digit before the point, and the sign takes the last place
    // freed. For -5 in width 5 with 2 decimals, "00.05" becomes " 0.05" and then "-0.05".
    const int units = width - decimals - 2;
    int first = 0;
    while (first < units && text[first] == '0')
        text[first++] = ' ';
    if (value < 0 && first > 0)
        text[first - 1] = '-';
    return text;
}

std::string decimal_point_insert(std::string_view digits, int decimals, char point) {
    std::string text{digits};
    text.insert(text.size() - std::min<std::size_t>(decimals, text.size()), 1,
                is_blank(digits) ? ' ' : point);
    return text;
}

std::string long_text_compact(std::int64_t value, int width) {
    return padded(value > 0 ? std::to_string(value) : "", width);
}

std::string long_digits_format(std::int64_t value, int width) {
    const std::string digits = padded_left(std::to_string(std::abs(value)), width, '0');
    return digits.substr(digits.size() - width);
}

int number_parse(std::string_view text) {
    return static_cast<int>(long_parse(text));
}

std::int64_t long_parse(std::string_view text) {
    const std::size_t first = text.find_first_of(decimal_digits);
    if (first == std::string_view::npos)
        return 0;

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char c : text.substr(first)) {
        // Clamped after each digit, so the product cannot overflow 64 bits and number_parse can
        // narrow the result to int.
        if (is_digit(c))
            value = std::min(value * 10 + (c - '0'), largest);
        else if (c != '.')
            break;
    }
    return text.find('-') < first ? -value : value;
}

bool number_text_invalid(std::string_view text) {
    std::string rest{text};
    if (text.size() > 2)
        std::erase(rest, '-');
    // A search that starts at npos finds nothing, so blank texts and digits up to the end pass as
    // valid; "1 2" fails at the 2.
    const std::size_t digits_end =
        rest.find_first_not_of(decimal_digits, rest.find_first_not_of(' '));
    return rest.find_first_not_of(' ', digits_end) != std::string::npos;
}

// Not an order to sort by once wildcards occur: "A" and "B" both equal "?" but not each other.
int wildcard_compare(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == '*' || b[i] == '*')
            break;
        if (a[i] != b[i] && a[i] != '?' && b[i] != '?')
            return static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i]) ? 1 : -1;
    }
    return 0;
}

}  // namespace kadro::records
