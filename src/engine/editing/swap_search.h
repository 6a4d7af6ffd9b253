// Looks for exchanges through one period of a lesson's classes, for the user to choose from.
#pragma once

#include <vector>

#include "engine/exchange/exchange_candidate.h"
#include "engine/exchange/exchange_matrix.h"
#include "engine/model/model.h"

namespace kadro::engine {

enum class SwapSize { pair, triple };

/// What stands at one period goes to another.
struct SwapMove {
    PeriodIndex from = no_period;
    PeriodIndex to = no_period;
    /// Every lesson that the classes of the exchange have at `from`: all of them go.
    std::vector<LessonId> lessons;
    int step = 0;  ///< 0 to 2; the two halves of a double period take the same step
    int cost_before = 0;
    int cost_after = 0;

    int gain() const { return cost_before - cost_after; }
};

struct SwapProposal {
    ExchangeCandidate exchange;
    std::vector<SwapMove> moves;

    /// What the timetable gains; below 0 the proposal makes it worse.
    int total() const {
        int sum = 0;
        for (const SwapMove& move : moves)
            sum += move.gain();
        return sum;
    }
};

/// A teacher who is busy at the target period with a lesson of other classes, or who teaches the
/// current lesson and is not to be had then (no lesson).
struct SwapBlocker {
    TeacherId teacher;
    LessonId lesson;
};

class SwapSearch {
public:
    /// `lesson` has a class. With `doubles`, `target` is the first half of a double period.
    SwapSearch(Model& model, LessonRecord& lesson, PeriodIndex target, bool doubles);

    /// The periods whose lessons could move to the target period.
    const std::vector<PeriodIndex>& target_takers() const { return matrix_.target_takers; }
    /// Those of them at which what stands at the target period would not be badly off.
    std::vector<PeriodIndex> good_partners() const;

    /// The teachers of the classes' lessons who are busy at the target period with other classes:
    /// those lessons cannot come to it, whatever is exchanged. Each teacher once, those of the
    /// current lesson first.
    std::vector<SwapBlocker> blockers_find() const;

    /// At most eight, best first.
    std::vector<SwapProposal> proposals_find(SwapSize size);

    /// Carries it out. The target period is then the one to which its lesson went.
    void proposal_apply(const SwapProposal& proposal);
    PeriodIndex target() const { return target_; }

private:
    void matrix_build();
    std::vector<SwapMove> moves_of(const ExchangeCandidate& exchange) const;

    Model& model_;
    LessonRecord& lesson_;
    PeriodIndex target_;
    bool doubles_;
    ExchangeMatrix matrix_;
};

}  // namespace kadro::engine
