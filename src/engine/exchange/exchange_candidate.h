// A proposal to move what some classes have at a few periods round in a circle.
#pragma once

#include <array>

#include "engine/model/ids.h"

namespace kadro::engine {

enum class ExchangeForm {
    single,      ///< single periods: `periods` holds a pair or a cycle of three
    one_cycle,   ///< double periods: `periods` holds a cycle of four or six
    two_cycles,  ///< double periods: entries 0 to 2 and entries 3 to 5 each hold a cycle
};

struct ExchangeCandidate {
    /// What stands at one period goes to the next, and from the last of a cycle to its first.
    /// `no_period` ends a cycle.
    std::array<PeriodIndex, 6> periods{no_period, no_period, no_period,
                                       no_period, no_period, no_period};
    int gain = 0;
    ExchangeForm form = ExchangeForm::single;
    bool displaces = false;  ///< a lesson of other classes has to give way

    explicit operator bool() const { return periods[0] != no_period; }

    /// The exchange that undoes this one.
    ExchangeCandidate reversed() const;

    /// Calls `action(from, to)` for each move, cycle by cycle.
    template <class Action>
    void moves_visit(Action action) const {
        const std::size_t length = form == ExchangeForm::two_cycles ? 3 : periods.size();
        for (std::size_t first = 0; first < periods.size(); first += length)
            for (std::size_t i = first; i < first + length && periods[i] != no_period; ++i) {
                const bool last = i + 1 == first + length || periods[i + 1] == no_period;
                action(periods[i], periods[last ? first : i + 1]);
            }
    }

    friend bool operator==(const ExchangeCandidate&, const ExchangeCandidate&) = default;
};

/// The best candidates of a search, best first; the empty entries stand last.
using CandidateList = std::array<ExchangeCandidate, 8>;

}  // namespace kadro::engine
