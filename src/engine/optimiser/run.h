// What all passes of one optimisation run work with.
#pragma once

#include <utility>
#include <vector>

#include "engine/model/model.h"
#include "engine/optimiser/optimisation_request.h"
#include "engine/optimiser/optimiser_host.h"
#include "engine/optimiser/optimiser_memory.h"
#include "framework/scoped_value.h"

namespace kadro::engine {

struct Run {
    Model& model;
    OptimiserHost& host;
    OptimiserMemory& memory;
    const OptimisationRequest* request = nullptr;  ///< null: the whole timetable is made anew

    /// By how much a later run of a series shifts round sizes, ties and thresholds; 0 in the first.
    int variation() const { return memory.run_number > 1 ? memory.run_number : 0; }
    bool other_classes_may_change() const { return !request || request->other_classes_may_change; }
    /// Whether the sweeps may move the lesson of their own accord.
    bool in_scope(const LessonRecord& lesson) const;
};

/// The teachers' day requests count, even while the sweeps have them switched off.
class DayWeightsInForce {
public:
    explicit DayWeightsInForce(OptimisationWeights& weights)
        : strong_(weights.gwltag1, weights.gwltag1_loaded),
          weak_(weights.gwltag2, weights.gwltag2_loaded) {}

private:
    ScopedValue<int> strong_;
    ScopedValue<int> weak_;
};

/// A copy, for loops that move them.
inline std::vector<PositionEntry> placed_positions(const LessonRecord& lesson) {
    return {lesson.placed().begin(), lesson.placed().end()};
}

/// For a period that has been taken out and finds no other place.
inline void leave_unplaced(LessonRecord& lesson) {
    ++lesson.periods_to_place;
    lesson.set(LessonFlag::left_unplaced);
}

inline bool in_sequence(const LessonRecord& lesson) {
    return lesson.has_any({LessonFlag::sequence_start, LessonFlag::sequence_member});
}

/// The lesson after `lesson` in its compulsory succession, or none.
inline LessonId sequence_next(const Model& model, LessonId lesson) {
    const LessonId next = model.lessons.next(lesson);
    return next && model[next].has(LessonFlag::sequence_member) ? next : LessonId{};
}

}  // namespace kadro::engine
