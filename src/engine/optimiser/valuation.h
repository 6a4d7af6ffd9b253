// How good a timetable is, in the four figures that the user is shown.
#pragma once

#include <array>
#include <vector>

#include "engine/model/ids.h"

namespace kadro::engine {

/// Less is better in each.
struct Valuation {
    int points = 0;
    int unplaced = 0;        ///< periods not placed, or standing where they are forbidden
    int gaps = 0;            ///< of classes
    int unmet_requests = 0;  ///< free periods of classes that have a +3 request there

    friend bool operator==(const Valuation&, const Valuation&) = default;
};

struct ForbiddenHour {
    LessonId lesson;
    PeriodIndex period = no_period;
};

struct QualitySummary {
    Valuation valuation;
    /// Outside an optimisation: the first few periods that stand where they are forbidden.
    std::vector<ForbiddenHour> errors;
    /// The lessons behind `valuation.unplaced`, each once, in the order found.
    std::vector<LessonId> troubled;
};

struct RunResult {
    bool valued = false;
    Valuation valuation;
};

inline constexpr int max_runs = 9;
/// Entry 0 is the best run, entry n run n.
using RunTable = std::array<RunResult, max_runs + 1>;

/// All that the valuation window shows.
struct ValuationReport {
    QualitySummary current;
    int percentage = 0;  ///< of the periods that are to be placed; 0 = all
    int runs = 0;        ///< of the series; 0 outside one
    RunTable table{};
};

}  // namespace kadro::engine
