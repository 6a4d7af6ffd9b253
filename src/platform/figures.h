// Which texts of the cells are figures: the window sets them flush with the end of their cells, so
// that a column of them lines up, where other texts begin where their cells begin.
#pragma once

#include <algorithm>
#include <string_view>

namespace kadro {

/// A number, a time or an ordinal that ends in a full stop: it begins with a digit, a sign or a
/// decimal mark, ends with a digit and holds no letter or blank. A key such as "?-1" is no figure.
constexpr bool is_figure(std::u32string_view text) {
    if (text.ends_with(U'.'))
        text.remove_suffix(1);
    const auto is_digit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    const auto is_mark = [](char32_t character) {
        return character >= U'!' && character <= U'~' &&
               !(character >= U'A' && character <= U'Z') &&
               !(character >= U'a' && character <= U'z');
    };
    return !text.empty() && is_digit(text.back()) &&
           (is_digit(text.front()) ||
            std::u32string_view(U"+-.,").find(text.front()) != text.npos) &&
           std::ranges::all_of(text, is_mark);
}

}  // namespace kadro
