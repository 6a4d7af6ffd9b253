// Widens an exchange of single periods to one of double periods.
#pragma once

#include "engine/exchange/exchange_gain.h"

namespace kadro::engine {

struct Model;

/// The best form in which each period of `candidate` takes its neighbour along; empty when none
/// reaches the minimum gain.
ExchangeCandidate double_exchange_evaluate(const Model& model, const ExchangeMatrix& matrix,
                                           const SearchLimits& limits,
                                           const ExchangeCandidate& candidate);

}  // namespace kadro::engine
