/*
 * Turns the cycles of a candidate round by swapping entries in place; gain and form stay as they
 * were.
 */
#include "engine/exchange/exchange_candidate.h"

#include <utility>

namespace kadro::engine {

ExchangeCandidate ExchangeCandidate::reversed() const {
    ExchangeCandidate back = *this;
    auto& chain = back.periods;
    if (form == ExchangeForm::one_cycle) {
        // Entries 1 2 3 4 become 1 4 3 2, and six entries become 5 4 3 2 1 6.
        std::swap(chain[1], chain[3]);
        if (chain[4] != no_period)
            std::swap(chain[0], chain[4]);
    } else {
        std::swap(chain[0], chain[1]);
        std::swap(chain[3], chain[4]);
    }
    return back;
}

}  // namespace kadro::engine
