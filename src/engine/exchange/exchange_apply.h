// Carries out an exchange of periods.
#pragma once

#include <span>
#include <vector>

#include "engine/exchange/exchange_candidate.h"
#include "engine/model/run_state.h"

namespace kadro::engine {

struct Model;

/// A lesson that had to give up a teacher or a room, and still stands at `period` without it.
struct Displacement {
    LessonId lesson{};
    PeriodIndex period = no_period;
};

struct ExchangeOutcome {
    Displacement displaced;  ///< the first, at its earliest period; only in an exchange run
    bool all_in_selected_weeks = true;  ///< every lesson moved has exactly the selected weeks
};

/// What an exchange of `classes` carries away from `period`: the lesson of each class there, each
/// lesson once, in the order of `classes`.
std::vector<LessonId> exchange_lessons_at(const Model& model, std::span<const ClassId> classes,
                                          PeriodIndex period);

/// Moves all that `classes` have at the candidate's periods, and recomputes the lunch load. A
/// collision is a program fault, and does not stop it.
ExchangeOutcome exchange_chain_apply(Model& model, std::span<const ClassId> classes,
                                     const ExchangeCandidate& candidate,
                                     RunKind run_kind = RunKind::plain);

}  // namespace kadro::engine
