/*
 * Keeps a list of fixed size in order by letting better candidates move forward past their
 * neighbours, until a pass moves nothing or the passes run out.
 */
#include "engine/exchange/exchange_gain.h"

#include <algorithm>
#include <utility>

namespace kadro::engine {
namespace {

constexpr int freeing_gain = 19990;

bool overtakes(const ExchangeCandidate& behind, const ExchangeCandidate& ahead) {
    if (behind.displaces != ahead.displaces)
        return ahead.displaces;
    // An entry above freeing_gain is not overtaken by a larger gain: 25000 stays behind 20000 but
    // passes 19990.
    return behind.gain > ahead.gain && ahead.gain <= freeing_gain;
}

}  // namespace

void candidates_sort(CandidateList& candidates) {
    bool moved = true;
    for (std::size_t pass = 1; pass < candidates.size() && moved; ++pass) {
        moved = false;
        // Stops at the first empty entry, so empty ones stay last.
        for (std::size_t i = 1; i < candidates.size() && candidates[i]; ++i)
            if (overtakes(candidates[i], candidates[i - 1])) {
                std::swap(candidates[i], candidates[i - 1]);
                moved = true;
            }
    }
}

void candidate_enter(CandidateList& candidates, const ExchangeCandidate& candidate) {
    *std::find_if(candidates.begin(), candidates.end() - 1,
                  [](const ExchangeCandidate& entry) { return !entry; }) = candidate;
    candidates_sort(candidates);
}

}  // namespace kadro::engine
