// What the exchange sweeps tell of their work.
#pragma once

#include "engine/cost/evaluation.h"
#include "engine/exchange/exchange_candidate.h"
#include "engine/exchange/exchange_matrix.h"

namespace kadro::engine {

/// Record B9 asks for every exchange to be traced.
bool exchanges_traced(const Model& model);

/// Compares what an exchange promised with what it brought.
class ExchangeTrace {
public:
    /// Before the exchange; `number` counts the exchanges of the module.
    void choice_show(Model& model, const ExchangeMatrix& matrix, const ExchangeCandidate& candidate,
                     RunKind run_kind, int number);
    /// After it, with the matrix built anew.
    void outcome_show(Model& model, const ExchangeMatrix& matrix,
                      const ExchangeCandidate& candidate) const;

private:
    int cost_sum_ = 0;
    int gain_sum_ = 0;
};

/// Names the period that costs the matrix's first class most, among those that the sweep moves.
void worst_period_show(Model& model, const ExchangeMatrix& matrix, DoubleMode mode);

}  // namespace kadro::engine
