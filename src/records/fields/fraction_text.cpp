#include "records/fields/fraction_text.h"

#include "data_format/text.h"
#include "records/fields/number_text.h"

#include <algorithm>

namespace kadro::records {
namespace {

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// A leading X is a factor sign, not a letter.
bool stored_as_typed(std::string_view text) {
    const char first = text.empty() ? ' ' : text.front();
    return (is_letter(first) && first != 'X' && first != 'x') ||
           text.find('/') != std::string_view::npos;
}

}  // namespace

std::string fraction_field_format(std::string_view field, int decimals) {
    return stored_as_typed(field) ? std::string{field} + ' '
                                  : decimal_point_insert(field, decimals);
}

std::optional<std::string> fraction_text_parse(std::string_view typed, int length, int decimals) {
    std::string field{typed};
    field.resize(length, ' ');
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos || stored_as_typed(field))
        return field;
    // Past its sign a number holds no letter: "5A" would read as a factor of 5 thousandths.
    if (std::ranges::any_of(typed.substr(first + 1), is_letter))
        return std::nullopt;

    const std::size_t separator = std::min(typed.find_first_of("., ", first), typed.size());
    const std::size_t integer_places = std::max(length - decimals, 0);
    std::string_view integer = typed.substr(0, separator);
    for (; integer.size() > integer_places; integer.remove_prefix(1))
        if (integer.front() != ' ' && integer.front() != '0')
            return std::nullopt;

    std::string fraction{typed.substr(std::min(separator + 1, typed.size()))};
    // "1.2.3" is no number: a second point would only be dropped with what stands behind it.
    if (fraction.find_first_not_of(" 0123456789") != std::string::npos)
        return std::nullopt;
    fraction.resize(length - integer_places, ' ');
    std::replace(fraction.begin(), fraction.end(), ' ', '0');

    const std::size_t filled = integer_places - integer.size();
    if (first > 0)
        return field.assign(filled, ' ').append(integer).append(fraction);
    // A sign such as '-' or 'x' stays the first character, before the zeros that fill the places:
    // "00-1500" or "0x150" would be read as 0.
    const std::size_t sign = !integer.empty() && !is_digit(integer.front()) ? 1 : 0;
    // A sign alone is no number: "-" or "x" would stand for a value or a factor of 0.
    if (sign != 0 && std::ranges::none_of(typed, is_digit))
        return std::nullopt;
    return field.assign(integer.substr(0, sign))
        .append(filled, '0')
        .append(integer.substr(sign))
        .append(fraction);
}

bool fraction_text_is_number(std::string_view typed) {
    const std::string_view digits = "0123456789";
    const std::size_t separators =
        std::ranges::count_if(typed, [](char c) { return c == '.' || c == ','; });
    return typed.find_first_of(digits) != std::string_view::npos && separators <= 1 &&
           typed.find_first_not_of(" -.,0123456789") == std::string_view::npos;
}

std::string fraction_largest_text(int length, int decimals) {
    const int integer_places = std::max(length - decimals, 1);
    std::string text(static_cast<std::size_t>(integer_places), '9');
    if (decimals > 0)
        text.append(1, '.').append(static_cast<std::size_t>(decimals), '9');
    return text;
}

}  // namespace kadro::records
