// Code page 850, in which every text lives in memory and in files, and its way to and from Unicode.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kadro {

namespace code_page {

inline constexpr std::u32string_view upper_half = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                                  U"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                                  U"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                                  U"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

/// The pictures that the screen shows for the bytes below the blank.
inline constexpr std::u32string_view control_pictures = U" ☺ ♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

/// Takes the first character off a UTF-8 text. A broken sequence gives U+FFFD.
constexpr char32_t utf8_take(std::string_view& text) {
    constexpr char32_t broken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0)
        return broken;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return broken;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace code_page

/// The character that a byte shows as.
constexpr char32_t to_unicode(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ')
        return code_page::control_pictures[code];
    return code < 0x80 ? code : code_page::upper_half[code - 0x80];
}

/// The byte of a character, if the code page has it.
constexpr std::optional<char> from_unicode(char32_t character) {
    if (character < 0x80)
        return static_cast<char>(character);
    if (const auto at = code_page::upper_half.find(character); at != std::u32string_view::npos)
        return static_cast<char>(0x80 + at);
    if (const auto at = code_page::control_pictures.find(character);
        at != std::u32string_view::npos)
        return static_cast<char>(at);
    return std::nullopt;
}

/// Line feeds stay line feeds; the other control bytes become their pictures.
std::string to_utf8(std::string_view text);
std::string to_utf8(char32_t character);

/// Characters that the code page lacks become '?'.
std::string from_utf8(std::string_view utf8);

namespace code_page {

/// A string literal converted while compiling.
template <std::size_t Size>
struct Literal {
    std::array<char, Size> bytes{};
    std::size_t length = 0;

    consteval Literal(const char (&utf8)[Size]) {
        for (std::string_view rest(utf8, Size - 1); !rest.empty();)
            bytes[length++] = from_unicode(utf8_take(rest)).value();
    }
};

}  // namespace code_page

/// "Física"_cp is the text in code page 850; a character outside it does not compile.
template <code_page::Literal Text>
consteval std::string_view operator""_cp() {
    return {Text.bytes.data(), Text.length};
}

/// U'─'_cp is that one byte.
consteval char operator""_cp(char32_t character) {
    return from_unicode(character).value();
}

}  // namespace kadro
