/*
 * Each search starts from one period and tries swaps with a second period and three-way cycles
 * through a third, reading all costs from a finished matrix. An exchange gains what the lessons
 * cost where they stand less what they cost where they go. PeriodSearch collects the candidates
 * for one first period, candidates_find decides whether cycles are tried as well, and
 * period_exchange_search chooses the first period and repeats while nothing is found. Periods
 * already tried are remembered between calls, so successive calls work through the timetable until
 * the series is reset.
 */
#include "engine/exchange/exchange_search.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/exchange/double_exchange.h"
#include "engine/exchange/exchange_gain.h"
#include "engine/grid/messages.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

/// A cycle that has lost more than this on its way is not followed further.
constexpr int lost_cause = -10000;

/// The searches that start from one period.
class PeriodSearch {
public:
    PeriodSearch(const ExchangeMatrix& matrix, const SearchLimits& limits, PeriodIndex first)
        : matrix_(matrix), limits_(limits), first_(first) {}

    const CandidateList& candidates() const { return candidates_; }

    // Both directions must stay within the cost cap, since a pair is two moves. With 300 at the
    // first period, 200 at the second, and moves costing 150 and 100, the open gain is 300 - 150 +
    // 200 = 350 and the final gain 250.
    void pairs_find() {
        for (PeriodIndex second = 0; second < matrix_.size(); ++second)
            if (second != first_ && allows(first_, second) && allows(second, first_))
                offer(gain_up_to(second), second, no_period);
    }

    // Follows first to second to third and back to first. Each ordered choice of second and third
    // is a cycle of its own, because the reverse direction uses other cells of the matrix.
    void cycles_find() {
        for (PeriodIndex second = 0; second < matrix_.size(); ++second) {
            if (second == first_ || !allows(first_, second))
                continue;
            // The sum is capped at the overflow mark before the inner loop goes on subtracting
            // from it.
            const int so_far = std::min(gain_up_to(second), overflowing_gain);
            if (so_far < lost_cause)
                continue;
            for (PeriodIndex third = 0; third < matrix_.size(); ++third) {
                if (third == first_ || third == second || !allows(second, third) ||
                    !allows(third, first_))
                    continue;
                // The loss is judged before the third period's own lessons are credited, so a very
                // dear second move ends the cycle even if taking those lessons out would have made
                // up for it.
                if (const int gain = so_far - matrix_.cost(second, third); gain >= lost_cause)
                    offer(gain + matrix_.cost(third, third), second, third);
            }
        }
    }

private:
    bool allows(PeriodIndex from, PeriodIndex to) const {
        return matrix_.cost(from, to) <= limits_.cost_cap;
    }

    /// With the first move made and the lessons of `second` taken out.
    int gain_up_to(PeriodIndex second) const {
        return matrix_.cost(first_, first_) - matrix_.cost(first_, second) +
               matrix_.cost(second, second);
    }

    /// `open_gain` lacks only the cost of the move back to the first period.
    void offer(int open_gain, PeriodIndex second, PeriodIndex third) {
        // The last move starts from the third period in a cycle and from the second in a pair.
        const int gain = open_gain - matrix_.cost(third == no_period ? second : third, first_);
        // An overflowing sum skips the minimum gain and is entered with the fixed overflow value,
        // so that such candidates do not differ by meaningless amounts.
        const bool overflow = overflows(open_gain) || overflows(gain);
        if (!overflow && gain < limits_.minimum_gain)
            return;

        ExchangeCandidate candidate{
            .periods = {first_, second, third, no_period, no_period, no_period},
            .gain = overflow ? overflowing_gain : gain};
        int displacements = 0;
        candidate.moves_visit([&](PeriodIndex from, PeriodIndex to) {
            displacements += limits_.displacements(matrix_.at(from, to));
        });
        // One displacement in the whole exchange is tolerated and marked on the candidate; with
        // two or more it is dropped.
        candidate.displaces = displacements == 1;
        if (displacements <= 1)
            candidate_enter(candidates_, candidate);
    }

    const ExchangeMatrix& matrix_;
    const SearchLimits& limits_;
    PeriodIndex first_;
    CandidateList candidates_{};
};

CandidateList doubles_keep(const Model& model, const ExchangeMatrix& matrix,
                           const SearchLimits& limits, const CandidateList& singles) {
    // Singles that cannot be widened leave no hole, as count advances only on success. Widening
    // can change the gains, so the list is sorted again afterwards.
    CandidateList doubles{};
    std::size_t count = 0;
    for (const ExchangeCandidate& single : singles)
        if (single)
            if (const auto widened = double_exchange_evaluate(model, matrix, limits, single))
                doubles[count++] = widened;
    candidates_sort(doubles);
    return doubles;
}

CandidateList candidates_find(const Model& model, const ExchangeMatrix& matrix,
                              const SearchRequest& request, const SearchLimits& limits,
                              PeriodIndex first) {
    PeriodSearch search(matrix, limits, first);
    if (request.mode != SearchMode::cycles_only)
        search.pairs_find();
    // This refers into the search's own list, which cycles_find may change, so the verdict on the
    // pair is taken before the cycles run.
    const ExchangeCandidate& best = search.candidates().front();
    const bool pair_will_do =
        best && !best.displaces && !request.double_periods && request.run_kind != RunKind::reverse;
    if (request.mode == SearchMode::cycles_only ||
        (request.mode == SearchMode::best && !pair_will_do))
        search.cycles_find();
    return request.double_periods ? doubles_keep(model, matrix, limits, search.candidates())
                                  : search.candidates();
}

}  // namespace

CandidateList ExchangeSearch::period_exchange_search(Model& model, const ExchangeMatrix& matrix,
                                                     const SearchRequest& request) {
    if (is_digit(model.settings.trace.character(trace_settings::level)))
        model.progress_show(grid_msg::trace_exchange_search,
                            {.numbers = {request.threshold}, .count = model.run.evaluation_number},
                            Severity::at_once);
    // Growing keeps the marks of earlier calls in the series and adds unmarked periods; after a
    // reset all start unmarked.
    spent_.resize(static_cast<std::size_t>(matrix.size()));
    const bool period_given = request.first_period != no_period;
    // A positive threshold of 80 asks for a gain of at least 10, while one of -50 is used as it is
    // and admits a loss of up to 50.
    SearchLimits limits{.cost_cap = std::min(request.cost_cap, max_cost_cap),
                        .minimum_gain =
                            request.threshold > 0 ? request.threshold / 8 : request.threshold,
                        .exchange_run = request.run_kind == RunKind::exchange};

    // Without a given period, each pass marks one more as spent and dearest_period passes over
    // spent ones, so the loop ends.
    while (true) {
        const PeriodIndex first =
            period_given ? request.first_period : dearest_period(matrix, request);
        if (first == no_period)
            return {};
        spent_[static_cast<std::size_t>(first)] = true;
        first_period_cost_ = matrix.cost(first, first);
        // A move must lead somewhere clearly cheaper than the first period: at cost 500 and
        // threshold 100 the cap becomes 480. The cap only falls from pass to pass.
        if (!period_given)
            limits.cost_cap = std::min(limits.cost_cap, first_period_cost_ - request.threshold / 5);

        const CandidateList found = candidates_find(model, matrix, request, limits, first);
        // The partner of the leading exchange loses its turn as first period too.
        if (request.mode == SearchMode::best && found.front())
            spent_[static_cast<std::size_t>(found.front().periods[1])] = true;
        if (request.mode != SearchMode::best || found.front() || period_given)
            return found;
    }
}

PeriodIndex ExchangeSearch::dearest_period(const ExchangeMatrix& matrix,
                                           const SearchRequest& request) const {
    PeriodIndex dearest = no_period;
    // Starting at the threshold with a strict comparison means a period must cost more than it,
    // and the earliest of equally dear periods wins.
    int highest = request.threshold;
    for (PeriodIndex period = 0; period < matrix.size(); ++period) {
        const CostEntry& cell = matrix.at(period, period);
        if (cell.cost > highest && !spent_[static_cast<std::size_t>(period)] &&
            !cell.flags.has(CostFlag::immovable) &&
            (!request.double_periods || cell.flags.has(CostFlag::double_first))) {
            dearest = period;
            highest = cell.cost;
        }
    }
    return dearest;
}

}  // namespace kadro::engine
