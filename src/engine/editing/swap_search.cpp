/*
 * Finds exchanges that pass through the target period, and carries out the one chosen. The
 * constructor builds a cost matrix for the lesson's classes and the target; partners, blockers and
 * proposals are all read from it. Applying a proposal changes the timetable, so the target moves
 * along and the matrix is built anew. Proposals found before that belong to the old timetable and
 * must be searched for again.
 */
#include "engine/editing/swap_search.h"

#include <algorithm>

#include "engine/cost/evaluation.h"
#include "engine/editing/placements.h"
#include "engine/exchange/exchange_apply.h"
#include "engine/exchange/exchange_search.h"
#include "engine/grid/room_cells.h"
#include "engine/optimiser/run.h"

namespace kadro::engine {
namespace {

// A partner at exactly 500 is still good; only a higher cost drops it.
constexpr int max_partner_cost = 500;
constexpr int max_loss = 2000;

/// Costs are reckoned, and rooms found, as in the exchange sweeps of an optimisation.
class AsInSweeps {
public:
    // Needs a named object: an unnamed one would end with its own statement, before the search it
    // is meant for.
    explicit AsInSweeps(Model& model)
        : letter_(model.settings.start_letter, StartLetter::optimise),
          phase_(model.run.phase, Phase::exchanging) {}

private:
    ScopedValue<StartLetter> letter_;
    ScopedValue<Phase> phase_;
};

}  // namespace

SwapSearch::SwapSearch(Model& model, LessonRecord& lesson, PeriodIndex target, bool doubles)
    : model_(model), lesson_(lesson), target_(target), doubles_(doubles) {
    matrix_build();
}

std::vector<PeriodIndex> SwapSearch::good_partners() const {
    // A copy, so that the pruning leaves the matrix's own list whole. The cost asked for is that
    // of the target's lessons at the partner period, not the other way round.
    std::vector<PeriodIndex> partners = matrix_.target_takers;
    std::erase_if(partners, [&](PeriodIndex period) {
        return matrix_.cost(target_, period) > max_partner_cost;
    });
    return partners;
}

std::vector<SwapBlocker> SwapSearch::blockers_find() const {
    const std::vector<ClassId>& classes = matrix_.classes();
    const auto of_the_classes = [&](const LessonRecord& lesson) {
        return std::ranges::any_of(lesson.classes, [&](ClassId id) {
            return std::ranges::find(classes, id) != classes.end();
        });
    };
    std::vector<SwapBlocker> blockers;
    const auto teachers_test = [&](const LessonRecord& lesson) {
        // Teachers already listed are skipped, so a teacher of several lessons appears once, with
        // the first obstacle found.
        for (const TeacherId teacher : lesson.teachers) {
            if (std::ranges::any_of(
                    blockers, [&](const SwapBlocker& known) { return known.teacher == teacher; }))
                continue;
            const LessonId there = model_[teacher].cell(target_).lesson;
            // A teacher of the current lesson may also have asked to be free then.
            const bool forbidden =
                &lesson == &lesson_ && !there &&
                cell_obstacle_find(model_, teacher, target_, lesson.id).forbidden;
            // A lesson of the classes themselves does not block, as it would leave the target in
            // the exchange. Only a lesson that involves none of them holds the teacher there.
            if (forbidden || (there && there != lesson.id && !of_the_classes(model_[there])))
                blockers.push_back({teacher, there});
        }
    };
    // The current lesson comes first, since only it can report a teacher who is free but has
    // forbidden the period. It turns up again among the lessons of its classes, where its known
    // blockers are skipped.
    teachers_test(lesson_);
    for (const ClassId id : classes)
        for (const LessonId lesson : model_[id].lessons)
            teachers_test(model_[lesson]);
    return blockers;
}

std::vector<SwapProposal> SwapSearch::proposals_find(SwapSize size) {
    const AsInSweeps sweeps(model_);
    // The threshold is a gain, so -2000 lets through proposals that make the timetable worse, up
    // to that loss; the user may still want them.
    const SearchRequest request{.mode = size == SwapSize::pair ? SearchMode::pairs_only
                                                               : SearchMode::cycles_only,
                                .first_period = target_,
                                .threshold = -max_loss,
                                .double_periods = doubles_};
    std::vector<SwapProposal> proposals;
    for (const auto& exchange : ExchangeSearch().period_exchange_search(model_, matrix_, request))
        if (exchange)
            proposals.push_back({exchange, moves_of(exchange)});
    return proposals;
}

void SwapSearch::proposal_apply(const SwapProposal& proposal) {
    {
        // The block ends the sweep settings as soon as the exchange is done; `matrix_build` sets
        // them again for itself.
        const AsInSweeps sweeps(model_);
        exchange_chain_apply(model_, matrix_.classes(), proposal.exchange);
    }
    // The first move is taken as the one that leaves the target, so a proposal must have at least
    // one move.
    target_ = proposal.moves.front().to;
    matrix_build();
}

void SwapSearch::matrix_build() {
    const AsInSweeps sweeps(model_);
    const Evaluation context{.double_mode = doubles_ ? DoubleMode::with_twin : DoubleMode::coupled};
    exchange_matrix_build(model_, context, lesson_, matrix_,
                          {.marks_difficult = false, .target = target_});
    room_marks_reset(model_);
}

std::vector<SwapMove> SwapSearch::moves_of(const ExchangeCandidate& exchange) const {
    std::vector<SwapMove> moves;
    // The cost before is that of staying, found where row and column are the same period. From 700
    // to 450 is a gain of 250.
    exchange.moves_visit([&](PeriodIndex from, PeriodIndex to) {
        moves.push_back({.from = from,
                         .to = to,
                         .lessons = exchange_lessons_at(model_, matrix_.classes(), from),
                         .cost_before = matrix_.cost(from, from),
                         .cost_after = matrix_.cost(from, to)});
    });
    // Any form but `single` has two moves to a step. A triple of single periods has 3 moves with
    // steps 0, 1, 2; one of double periods has 6, and the remainder by 3 gives 0, 1, 2, 0, 1, 2.
    const std::size_t steps = moves.size() / (exchange.form == ExchangeForm::single ? 1 : 2);
    for (std::size_t i = 0; i < moves.size(); ++i)
        moves[i].step = static_cast<int>(i % steps);
    // The two cycles come one after the other. Sorting makes the steps 0, 0, 1, 1, 2, 2, and being
    // stable it keeps the first cycle's move ahead within each pair.
    if (exchange.form == ExchangeForm::two_cycles)
        std::ranges::stable_sort(moves, {}, &SwapMove::step);
    return moves;
}

}  // namespace kadro::engine
