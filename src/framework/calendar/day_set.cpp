/*
 * Keeps, counts and compares teaching days as bits. A bit carries no date, so two sets can be
 * combined or compared only when they come from the same calendar.
 */
#include "framework/calendar/day_set.h"

#include <algorithm>
#include <bit>

namespace kadro {
namespace {

std::uint8_t bit_mask(int bit) {
    // Bit 10 is 0x20 in byte 1.
    return static_cast<std::uint8_t>(0x80 >> bit % day_bits_per_byte);
}

}  // namespace

bool DaySet::has_day_bit(int bit) const {
    return bit >= 0 && (bits[bit / day_bits_per_byte] & bit_mask(bit)) != 0;
}

void DaySet::day_bit_set(int bit, bool taught) {
    // Unlike `has_day_bit`, this takes no -1: the caller checks the bit first.
    std::uint8_t& byte = bits[bit / day_bits_per_byte];
    byte = static_cast<std::uint8_t>(taught ? byte | bit_mask(bit) : byte & ~bit_mask(bit));
}

int DaySet::teaching_day_count() const {
    int count = 0;
    for (const std::uint8_t eight_days : bits)
        count += std::popcount(eight_days);
    return count;
}

DaySet day_set_intersect(const DaySet& first, const DaySet& second) {
    // Ranges that do not meet leave `last_day` before `first_day`, which `day_count` reports as 0.
    DaySet both{.first_day = std::max(first.first_day, second.first_day),
                .last_day = std::min(first.last_day, second.last_day),
                .week_types = static_cast<WeekTypeMask>(first.week_types & second.week_types)};
    for (std::size_t i = 0; i < both.bits.size(); ++i)
        both.bits[i] = first.bits[i] & second.bits[i];
    return both;
}

DaySetOverlap day_sets_compare(const DayBits& first, const DayBits& second) {
    if (first == second)
        return DaySetOverlap::equal;
    bool common = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        common = common || (first[i] & second[i]) != 0;
        // Bits of `second` alone count only from the first byte with a common day: {0x00, 0x80}
        // against {0x80, 0x80} is `within`, 0x80 against 0xC0 in one byte is `partial`.
        if (common && (second[i] & ~first[i]) != 0)
            return DaySetOverlap::partial;
    }
    return common ? DaySetOverlap::within : DaySetOverlap::none;
}

}  // namespace kadro
