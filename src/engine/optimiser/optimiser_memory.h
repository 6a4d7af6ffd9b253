// What the passes of the optimiser remember from run to run, for as long as their module runs.
#pragma once

#include <array>
#include <optional>

#include "engine/optimiser/difficulty_lists.h"

namespace kadro::engine {

/// The thresholds of the three steps of each of the three kinds of exchange sweep.
using SweepThresholds = std::array<std::array<int, 3>, 3>;

struct OptimiserMemory {
    /// Of the run within its series, from 1; 0 without one. It is all that makes runs differ.
    int run_number = 0;
    DifficultyLists difficulty_lists;

    int placed_hours = 0;  ///< by all placement passes
    bool impossible_lesson_shown = false;

    std::optional<SweepThresholds> sweep_thresholds;  ///< none before the first sweep
    int exchanges = 0;

    int free_day_offset = 0;  ///< rotates, to break ties between days
};

}  // namespace kadro::engine
