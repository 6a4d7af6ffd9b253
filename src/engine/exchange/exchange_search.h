// Finds the exchanges that gain most in an exchange matrix.
#pragma once

#include <vector>

#include "engine/exchange/exchange_candidate.h"
#include "engine/model/run_state.h"

namespace kadro::engine {

struct Model;
class ExchangeMatrix;

enum class SearchMode {
    best,  ///< pairs, then cycles when no pair will do; goes on until some period has a candidate
    pairs_only,
    cycles_only,
};

inline constexpr int max_cost_cap = 10000;

struct SearchRequest {
    SearchMode mode = SearchMode::best;
    /// The period that must take part; with `no_period` the dearest one not yet tried.
    PeriodIndex first_period = no_period;
    /// A period must cost more to be tried, and an exchange must gain an eighth of it. When it is
    /// negative, an exchange may lose that much.
    int threshold = 0;
    int cost_cap = max_cost_cap;  ///< nothing moves to a period where it costs more
    bool double_periods = false;  ///< the period and the one after it move together
    RunKind run_kind = RunKind::plain;
};

/// A series of searches for the same classes; it remembers which periods have had their turn.
class ExchangeSearch {
public:
    /// Begins a new series.
    void exchange_state_reset() { spent_.clear(); }

    CandidateList period_exchange_search(Model& model, const ExchangeMatrix& matrix,
                                         const SearchRequest& request);

    /// What the first period of the last search costs where it is.
    int first_period_cost() const { return first_period_cost_; }

private:
    PeriodIndex dearest_period(const ExchangeMatrix& matrix, const SearchRequest& request) const;

    std::vector<bool> spent_;  ///< tried as first period, or taken as second
    int first_period_cost_ = 0;
};

}  // namespace kadro::engine
