/*
 * Turns a level's 1/256 shares into round quotas and sweep budgets. With 1000 hours at level 3 the
 * quotas begin 32, 43, 57 and are capped at 118.
 */
#include "engine/optimiser/intensity_schedule.h"

#include <algorithm>

namespace kadro::engine {
namespace {

constexpr int whole = 256;
constexpr int last_growing_size = 500;
/// A careful run grows at the full rate only in every so many rounds.
constexpr int careful_period = 5;
constexpr int last_growing_budget = 2000;
/// Each sweep may spend 27/16 of what the one before might.
constexpr int budget_growth = 27;
constexpr int budget_growth_divisor = 16;
constexpr int open_budget = 10000;

}  // namespace

RoundQuotas::RoundQuotas(const IntensityLevel& level, const RoundRules& rules)
    : growth_(level.growth), rules_(rules),
      size_((static_cast<std::uint16_t>(rules.hours * level.round_factor) + whole) / whole),
      cap_(level.cap_factor * rules.total_hours / whole + 1) {
    if (rules.careful)
        cap_ = cap_ / 2 + 1;
}

int RoundQuotas::quota() const {
    const bool varied = rules_.variation > 0 && size_ > std::max(rules_.variation, 3);
    const int quota = varied ? size_ - 2 : size_;
    return rules_.capped ? std::min(quota, cap_) : quota;
}

void RoundQuotas::advance() {
    int step = size_ > last_growing_size ? 0 : size_ * growth_ / whole + 1 - size_;
    // A varied run grows more slowly but keeps at least 1 of a positive step: with variation 3 a
    // step of 11 becomes 8, and a step of 2 becomes 1.
    if (rules_.variation > 0)
        step -= step > rules_.variation ? rules_.variation : step > 1 ? 1 : 0;
    alternation_ = (alternation_ + 1) % careful_period;
    size_ += rules_.careful && alternation_ != 1 ? step / 2 : step;
}

int next_sweep_budget(int budget) {
    const int grown = budget * budget_growth / budget_growth_divisor;
    // Near the limit it jumps to the open budget and stays there: 700 gives 1181, then 1992, then
    // 10000.
    return grown < last_growing_budget ? grown : open_budget;
}

}  // namespace kadro::engine
