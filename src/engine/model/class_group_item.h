// Classes that stand for parts of one body of pupils, and how their lessons lie in the week.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/ids.h"

namespace kadro::engine {

using ClassGroupId = Id<struct ClassGroupTag>;

/// Classes with the same letter should have lessons together; classes with different digits must
/// not.
constexpr bool is_digit_group(int group_code) {
    return group_code >= 1 && group_code <= 9;
}
/// Room for every digit, 0 included, so that a digit indexes it.
inline constexpr std::size_t group_digit_count = 10;

/// One period of a group. Removing a lesson takes nothing back.
struct ClassGroupPeriod {
    std::uint8_t value = 0;  ///< letter group: the placements so far; digit group: the digit here
    bool conflict = false;   ///< a class with another digit was placed here too
    bool fixed = false;

    bool used() const { return value != 0; }
};

struct ClassGroupItem {
    ClassGroupId id;
    std::vector<ClassGroupPeriod> periods;

    // Letter groups.
    int classes = 0;
    int incomplete_periods = 0;  ///< at which only some of the classes have a lesson

    // Digit groups, indexed by the digit.
    std::array<int, group_digit_count> counters{};  ///< periods that the digit has taken
    std::array<int, group_digit_count> levels{};    ///< periods that it needs

    ClassGroupPeriod& at(PeriodIndex period) { return periods[static_cast<std::size_t>(period)]; }
    const ClassGroupPeriod& at(PeriodIndex period) const {
        return periods[static_cast<std::size_t>(period)];
    }
};

}  // namespace kadro::engine
