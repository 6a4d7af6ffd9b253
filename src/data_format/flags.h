// A set of named bits.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace kadro {

/// A set over an enumeration whose values are bit masks.
template <typename Flag>
class Flags {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr Flags() = default;
    // Implicit, so that `set` and `clear` take a single flag as well as a set.
    constexpr Flags(Flag flag) : bits_(static_cast<Bits>(flag)) {}
    constexpr Flags(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags)
            set(flag);
    }

    // For a mask of several bits, one shared bit is enough; a zero flag is never found.
    constexpr bool has(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr bool has_any(Flags other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr Bits bits() const { return bits_; }

    // Bits outside `other` keep their state: 6 without 2 leaves 4. The cast returns from int, to
    // which narrow types are promoted.
    constexpr void set(Flags other, bool on = true) {
        bits_ = static_cast<Bits>(on ? bits_ | other.bits_ : bits_ & ~other.bits_);
    }
    constexpr void clear(Flags other) { set(other, false); }

    constexpr bool operator==(const Flags&) const = default;

private:
    Bits bits_ = 0;
};

}  // namespace kadro
