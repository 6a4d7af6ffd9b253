// What the searches for single and for double periods share: limits, sums and the order of the
// list.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/exchange/exchange_candidate.h"
#include "engine/exchange/exchange_matrix.h"

namespace kadro::engine {

/// What a search accepts.
struct SearchLimits {
    int cost_cap = 0;
    int minimum_gain = 0;
    bool exchange_run = false;  ///< one move of an exchange, but no more, may displace a lesson

    /// 1 when the move displaces a lesson, else 0.
    int displacements(const CostEntry& move) const {
        return exchange_run && move.flags.has(CostFlag::displaces);
    }
};

/// A gain that does not fit into 16 bits counts as this.
inline constexpr int overflowing_gain = 30000;

constexpr bool overflows(int gain) {
    return gain > std::numeric_limits<std::int16_t>::max() ||
           gain < std::numeric_limits<std::int16_t>::min();
}

/// Sorts by neighbour exchanges: what displaces nothing comes first, then the larger gain. Gains
/// that free a forbidden period keep their order, so this is no strict ordering.
void candidates_sort(CandidateList& candidates);

/// Takes the first empty entry or else the last, and sorts.
void candidate_enter(CandidateList& candidates, const ExchangeCandidate& candidate);

}  // namespace kadro::engine
