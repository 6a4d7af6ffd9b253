// A few exchanges for the classes of one lesson, and the repair of what they displace.
#pragma once

#include "engine/exchange/exchange_apply.h"
#include "engine/exchange/exchange_search.h"
#include "engine/optimiser/exchange_trace.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {

/// One of the three steps of a sweep.
struct SweepStep {
    RunKind run_kind = RunKind::plain;
    DoubleMode double_mode = DoubleMode::single;
    int threshold = 0;  ///< what a period must cost to be worth an exchange
    int budget = 0;     ///< what it may cost where it goes
};

class ExchangeRounds {
public:
    explicit ExchangeRounds(const Run& run);

    /// Returns the number of exchanges that were made.
    int exchange_rounds_run(LessonRecord& lesson, const SweepStep& step);

private:
    int cost_cap(DoubleMode mode) const;
    bool trace_actions_run();
    ExchangeOutcome apply(const ExchangeMatrix& matrix, const ExchangeCandidate& candidate,
                          RunKind run_kind, ExchangeTrace& trace);
    void fault(std::string_view tag);

    void repair(const CandidateList& candidates, Displacement displaced);
    bool displaced_move(Displacement displaced, int cost_limit);
    void undo(const ExchangeCandidate& candidate, Displacement displaced);

    const Run& run_;
    Model& model_;
    const int rounds_;
    SweepStep step_;
    ExchangeSearch search_;
    ExchangeMatrix matrix_;
    ExchangeMatrix repair_matrix_;
    ExchangeTrace trace_;
};

}  // namespace kadro::engine
