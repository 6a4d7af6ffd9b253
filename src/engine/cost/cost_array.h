// What a lesson would cost at each period of the week, and the scale that all costs share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data_format/flags.h"
#include "engine/model/ids.h"

namespace kadro::engine {

/// 0 is neutral, a negative cost a preference.
namespace cost {
inline constexpr int forbidden = 20000;
/// A cost beyond this counts as forbidden, and no later term brings it back.
inline constexpr int saturated = 15000;
}  // namespace cost

enum class CostFlag : std::uint8_t {
    double_first = 0x80,      ///< a class has the first period of a double period there
    double_second = 0x40,     ///< or the second
    displaces = 0x20,         ///< a lesson of other classes would have to give way
    displaces_double = 0x10,  ///< with both periods of a double period
    // Only in the rows of an exchange matrix.
    immovable = 0x08,  ///< what stands there cannot move, or is more than one lesson
    occupied = 0x04,   ///< one of the classes has a lesson there
};

struct CostEntry {
    std::int16_t cost = 0;
    Flags<CostFlag> flags{};
    LessonId displaced{};  ///< the one lesson that may give way at this period

    bool saturated() const { return cost > cost::saturated; }
    bool in_double() const {
        return flags.has_any({CostFlag::double_first, CostFlag::double_second});
    }
    void set(int value) { cost = static_cast<std::int16_t>(value); }
    /// Forbidden when `value` is beyond saturation.
    void set_saturating(int value) { set(value > cost::saturated ? cost::forbidden : value); }
    void forbid() { set(cost::forbidden); }
};

/// One entry per period, by `PeriodIndex`.
class CostArray {
public:
    explicit CostArray(int periods = 0) : entries_(static_cast<std::size_t>(periods)) {}

    int size() const { return static_cast<int>(entries_.size()); }
    CostEntry& operator[](PeriodIndex period) { return entries_[static_cast<std::size_t>(period)]; }
    const CostEntry& operator[](PeriodIndex period) const {
        return entries_[static_cast<std::size_t>(period)];
    }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void clear() { std::fill(begin(), end(), CostEntry{}); }
    /// Clears one entry and forbids all others, so that the terms value only that period.
    void open_only(PeriodIndex period) {
        std::fill(begin(), end(), CostEntry{.cost = cost::forbidden});
        (*this)[period] = {};
    }
    /// The first period with the lowest cost.
    PeriodIndex cheapest() const {
        const auto lower = [](const CostEntry& a, const CostEntry& b) { return a.cost < b.cost; };
        return static_cast<PeriodIndex>(std::min_element(begin(), end(), lower) - begin());
    }

private:
    std::vector<CostEntry> entries_;
};

}  // namespace kadro::engine
