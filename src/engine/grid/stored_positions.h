// Where the data file had a lesson, as a map over the week.
#pragma once

#include <span>

#include "engine/model/model.h"

namespace kadro::engine {

struct StoredMark {
    bool stored = false;
    /// Stored as fixed, or on one of the days that the lesson's `morning_days` or
    /// `afternoon_days` bind it to.
    bool fixed = false;
};

/// Fills `map`, which has an entry for each period of the week.
void stored_positions_map(const Model& model, const LessonRecord& lesson,
                          std::span<StoredMark> map);

}  // namespace kadro::engine
