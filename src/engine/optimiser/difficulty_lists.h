// The lessons that gave trouble in the earlier runs of a series; later runs place them sooner.
#pragma once

#include <array>

namespace kadro::engine {

/// The lists hold lesson numbers, which outlast a reload. 0 is a free place.
struct DifficultyLists {
    using List = std::array<int, 20>;

    List unplaced{};  ///< at the end of a run, in the order in which they were first found
    List recent{};    ///< in trouble only on the way, the latest run's first
    std::array<int, 6> this_run{};  ///< in trouble on the way, the latest first

    /// From a valuation during a run.
    void trouble_note(int lesson_number);
    /// From the valuation of a finished run.
    void unplaced_note(int lesson_number);
    /// After that: the first few of `this_run` go to the front of `recent`.
    void run_close();
};

}  // namespace kadro::engine
