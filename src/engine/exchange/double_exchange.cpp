/*
 * Tries to widen an exchange of two or three single periods so that each takes a neighbouring
 * period along. The sum is built from pairs of moves, and it becomes empty as soon as one move is
 * refused, which then passes through all later additions. Each form shares the opening pair, from
 * the first period and its successor to the second and its successor. What follows closes the
 * exchange either crossed, as one long cycle, or parallel, as two separate ones. Model and matrix
 * are only read.
 */
#include "engine/exchange/double_exchange.h"

#include <algorithm>
#include <optional>

#include "engine/model/model.h"

namespace kadro::engine {
namespace {

// A running sum below this ends the attempt, even if later moves could have made up for it.
constexpr int hopeless_gain = -15000;

struct Move {
    PeriodIndex from;
    PeriodIndex to;
};

/// The sum of some moves; none when one of them is refused.
struct Tally {
    int gain = 0;
    int displacements = 0;
};
using Total = std::optional<Tally>;

class BlockEvaluation {
public:
    BlockEvaluation(const Model& model, const ExchangeMatrix& matrix, const SearchLimits& limits,
                    const ExchangeCandidate& candidate)
        : model_(model), matrix_(matrix), limits_(limits), p_(candidate.periods[0]),
          q_(candidate.periods[1]), r_(candidate.periods[2]) {}

    ExchangeCandidate best() const {
        // A successor that is itself part of the exchange rules the block out: with periods 3 and
        // 4, 3 + 1 is already taken.
        if (!may_extend_to(p_ + 1) || !may_extend_to(q_ + 1))
            return {};
        const Total opening = add(Tally{}, {p_ + 1, q_ + 1}, {p_, q_});
        if (r_ == no_period)
            return pair(opening);
        // The third period takes the one after it along, which a half-day's last period lacks; the
        // one before it only when that gains too little.
        if (model_.periods[r_].last_of_half_day)
            return {};
        if (const ExchangeCandidate found = cycle(opening, r_ + 1))
            return found;
        return cycle(opening, r_ - 1);
    }

private:
    bool may_extend_to(PeriodIndex period) const {
        return period >= 0 && period < matrix_.size() && period != p_ && period != q_ &&
               period != r_;
    }

    bool suffices(const Total& total) const { return total && total->gain >= limits_.minimum_gain; }

    // An equal gain does not beat, so a tie leaves the crossed form in place.
    static bool beats(const Total& total, const Total& other) {
        return total && (!other || total->gain > other->gain);
    }

    ExchangeCandidate candidate(const Total& total, ExchangeForm form,
                                const std::array<PeriodIndex, 6>& periods) const {
        if (!suffices(total))
            return {};
        return {periods, total->gain, form, total->displacements > 0};
    }

    ExchangeCandidate pair(const Total& opening) const {
        // With periods 2 and 10 the crossed form runs 2, 10, 3, 11 and back to 2; the parallel one
        // swaps 2 with 10 and 3 with 11.
        const Total crossed = add(opening, {q_ + 1, p_}, {q_, p_ + 1});
        if (!suffices(crossed))
            return {};
        const Total parallel = add(opening, {q_ + 1, p_ + 1}, {q_, p_});
        if (beats(parallel, crossed))
            return candidate(parallel, ExchangeForm::two_cycles,
                             {p_, q_, no_period, p_ + 1, q_ + 1, no_period});
        return candidate(crossed, ExchangeForm::one_cycle,
                         {p_, q_, p_ + 1, q_ + 1, no_period, no_period});
    }

    /// `partner` is the period that moves with the third.
    ExchangeCandidate cycle(const Total& opening, PeriodIndex partner) const {
        if (!may_extend_to(partner))
            return {};
        const Total middle = add(opening, {q_ + 1, partner}, {q_, r_});
        const Total crossed = add(middle, {partner, p_}, {r_, p_ + 1});
        const Total parallel = add(middle, {partner, p_ + 1}, {r_, p_});
        // One order serves both forms. With 2, 10, 20 and partner 21, crossed reads it as a single
        // cycle 2, 10, 20, 3, 11, 21, while parallel reads it as 2, 10, 20 and 3, 11, 21.
        const std::array periods{p_, q_, r_, p_ + 1, q_ + 1, partner};
        return beats(parallel, crossed) ? candidate(parallel, ExchangeForm::two_cycles, periods)
                                        : candidate(crossed, ExchangeForm::one_cycle, periods);
    }

    /// Adds two moves whose targets are neighbours and do not cut a double period in two.
    Total add(Total total, Move first, Move second) const {
        // The block begins at the earlier target. If a double period has its second half there,
        // the block would tear it apart.
        const PeriodIndex earlier = std::min(first.to, second.to);
        if (!total || model_.periods[first.to].day != model_.periods[second.to].day ||
            matrix_.at(earlier, earlier).flags.has(CostFlag::double_second))
            return {};
        for (const Move move : {first, second}) {
            const CostEntry& cell = matrix_.at(move.from, move.to);
            // The count runs on through all pairs of the exchange, so one displacement is allowed
            // in the whole of it, not in each pair.
            total->displacements += limits_.displacements(cell);
            if (move.from == first.to || move.from == second.to || cell.cost > limits_.cost_cap ||
                total->displacements > 1)
                return {};
            // The diagonal holds the cost of staying. A lesson that costs 500 where it is and 200
            // at its target gains 300, before the gaps are counted.
            const int gain = total->gain + matrix_.cost(move.from, move.from) - cell.cost +
                             gap_adjustment(move.to, first, second);
            // Only an overflow upwards needs the substitute; one downwards lies below
            // hopeless_gain and is refused by the next test.
            total->gain = overflows(gain) && gain > 0 ? overflowing_gain : gain;
            if (total->gain < hopeless_gain)
                return {};
        }
        return total;
    }

    /// What the classes gain by the gaps that both moves close in the half-day of `period`.
    int gap_adjustment(PeriodIndex period, Move first, Move second) const {
        const int before = gaps_count(period, [](PeriodIndex at) { return at; });
        // Looks at the half-day as if both moves were done: each target shows what stands at its
        // source, every other period what it has now.
        const int after = gaps_count(period, [&](PeriodIndex at) {
            return at == first.to ? first.from : at == second.to ? second.from : at;
        });
        return model_.weights.gwklfen * (before - after);
    }

    /// `source` names the period whose lessons stand at a period of the half-day.
    template <class Source>
    int gaps_count(PeriodIndex period, Source source) const {
        const PeriodEntry& entry = model_.periods[period];
        int runs = 0;
        bool in_run = false;
        // Gaps are counted as the breaks between runs of occupied periods, whatever their length.
        // Occupied, free, free, occupied makes two runs and one gap; an empty half-day has no run
        // and must not give -1.
        for (PeriodIndex at = entry.half_day_first; at <= entry.half_day_last; ++at) {
            const bool occupied = matrix_.at(source(at), source(at)).flags.has(CostFlag::occupied);
            runs += occupied && !in_run;
            in_run = occupied;
        }
        return std::max(runs - 1, 0);
    }

    const Model& model_;
    const ExchangeMatrix& matrix_;
    const SearchLimits& limits_;
    PeriodIndex p_;
    PeriodIndex q_;
    PeriodIndex r_;
};

}  // namespace

ExchangeCandidate double_exchange_evaluate(const Model& model, const ExchangeMatrix& matrix,
                                           const SearchLimits& limits,
                                           const ExchangeCandidate& candidate) {
    return BlockEvaluation(model, matrix, limits, candidate).best();
}

}  // namespace kadro::engine
