// How far the engine has come with a timetable, and what the placing has counted on the way.
#pragma once

#include <array>

#include "data_format/week_days.h"

namespace kadro::engine {

/// Ordered: the later the phase, the stricter the placing.
enum class Phase {
    loading = 0,
    prepared = 1,   ///< no optimisation is running
    placing = 3,    ///< the placement rounds
    exchanging = 4  ///< the exchange sweeps
};

enum class RunKind : char {
    plain = ' ',
    exchange = 'E',  ///< a lesson that is in the way may be displaced
    again = 'A',     ///< a lesson is taken out and put back inside another operation
    reverse = 'R',   ///< a failed exchange is being undone
};

/// How evenly the days fill up; by `PeriodEntry::day_index`. Removing a lesson takes nothing back.
struct DayUsageStatistics {
    std::array<int, max_week_days> placements{};  ///< into empty cells of classes and teachers
    std::array<int, max_week_days> single_lesson_days{};
    std::array<int, max_week_days> rank{};  ///< 0 for the emptiest days
    int since_ranking = 0;
};

/// Each counts its own program faults.
enum class FaultSource { placing, exchange, exchange_pass };
using FaultCounts = std::array<int, 3>;

struct RunState {
    Phase phase = Phase::loading;
    /// The placement rounds have not run dry: the wishes of a half-empty timetable count for less.
    bool first_placement = false;
    /// The lessons without classes have their turn, after the exchanges.
    bool second_placement = false;
    /// For the header line: the round of the placement, or the sweep of so many.
    int round = 0;
    int sweeps = 0;
    /// Counted placements, each once per class, and once for a lesson without classes.
    int placed_hours = 0;
    int occupancy_builds = 0;
    int free_day_distributions = 0;
    /// Walks of the cost evaluation over a class or teacher; the traces show it as "Lfd-Nr".
    int evaluation_number = 0;
    DayUsageStatistics day_usage;
};

}  // namespace kadro::engine
