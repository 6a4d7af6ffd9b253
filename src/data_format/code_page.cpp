/*
 * Converts texts between code page 850 and UTF-8 one character at a time, using the header's
 * tables.
 */
#include "data_format/code_page.h"

namespace kadro {

static_assert(code_page::upper_half.size() == 128);
static_assert(code_page::control_pictures.size() == 32);

std::string to_utf8(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For é, U+00E9, one byte follows: 0xFF80 >> 1 ends in 0xC0, which with 3 gives C3; the loop
    // adds A9.
    std::string bytes(1, static_cast<char>((0xFF80 >> following) | (character >> 6 * following)));
    for (int i = following - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const char byte : text)
        utf8 += to_utf8(byte == '\n' ? U'\n' : to_unicode(byte));
    // `to_unicode` would turn a line feed into its picture.
    return utf8;
}

std::string from_utf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty())
        text += from_unicode(code_page::utf8_take(utf8)).value_or('?');
    return text;
}

}  // namespace kadro
