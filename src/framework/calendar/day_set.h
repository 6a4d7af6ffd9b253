// A set of teaching days: the days of the school year on which something takes place.
#pragma once

#include <array>
#include <cstdint>

namespace kadro {

inline constexpr int max_week_types = 8;

/// A selection of week types: bit 7 is type A ... bit 0 is type H.
using WeekTypeMask = std::uint8_t;
inline constexpr WeekTypeMask all_week_types = 0xFF;

/// The mask that selects one week type, 1 = A.
constexpr WeekTypeMask week_type_bit(int week_type) {
    return week_type >= 1 && week_type <= max_week_types
               ? static_cast<WeekTypeMask>(0x80 >> (week_type - 1))
               : WeekTypeMask{0};
}

/// One bit per teaching day of the year, in day order, most significant bit first.
using DayBits = std::array<std::uint8_t, 46>;
inline constexpr int day_bits_per_byte = 8;
/// The longest school year, in days, that a set can hold the teaching days of.
inline constexpr int most_day_bits = int{sizeof(DayBits)} * day_bits_per_byte;

/// Made by `SchoolCalendar::teaching_days_mark`, which knows which bit is which day.
struct DaySet {
    int first_day = 0;
    int last_day = 0;
    WeekTypeMask week_types = all_week_types;
    DayBits bits{};

    /// The days of the range, taught or not.
    int day_count() const { return last_day < first_day ? 0 : last_day - first_day + 1; }
    int teaching_day_count() const;
    bool empty() const { return bits == DayBits{}; }

    /// Of the teaching day with that place in `DayBits`; no place, -1, is never in a set.
    bool has_day_bit(int bit) const;
    void day_bit_set(int bit, bool taught);

    friend bool operator==(const DaySet&, const DaySet&) = default;
};

/// The later first day, the earlier last day, and the week types and days that both have.
DaySet day_set_intersect(const DaySet& first, const DaySet& second);

enum class DaySetOverlap {
    none = 0,     ///< no day in common
    equal = 1,    ///< the same days, or both empty
    partial = 2,  ///< days in common, and `second` goes on where `first` does not
    within = 3,   ///< days in common, and from there on `second` stays within `first`
};

DaySetOverlap day_sets_compare(const DayBits& first, const DayBits& second);

}  // namespace kadro
