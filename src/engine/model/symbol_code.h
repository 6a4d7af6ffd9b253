// The one-character symbols by which the school relates lessons, subjects and rooms.
#pragma once

#include <cstdint>

namespace kadro::engine {

/// A succession or travel symbol: none, a digit 1-9 or a letter.
struct SymbolCode {
    std::uint8_t value =
        0;  ///< 0 none, a digit's value, or `letter_bit` and the letter's low four bits

    static constexpr std::uint8_t letter_bit = 0x80;

    static constexpr SymbolCode from(char symbol) {
        const auto byte = static_cast<std::uint8_t>(symbol);
        if (byte <= '0')
            return {};
        return {static_cast<std::uint8_t>((byte & 0x0F) | (byte > '9' ? letter_bit : 0))};
    }

    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool is_letter() const { return (value & letter_bit) != 0; }
    constexpr bool is_digit() const { return value != 0 && !is_letter(); }
    /// The digit's value, or 1 for A, 2 for B, ...
    constexpr int number() const { return value & 0x0F; }

    friend constexpr bool operator==(SymbolCode, SymbolCode) = default;
};

}  // namespace kadro::engine
