// Where the data file had a lesson, as a map over the week.
#pragma once

#include <span>

#include "engine/model/model.h"

namespace kadro::engine {

struct StoredMark {
    bool stored = false;
    bool fixed = false;
};

enum class StoredMap {
    plain,
    /// A position on one of the lesson's `morning_days` or `afternoon_days` counts as fixed.
    kept_days_fixed,
    /// Like `plain`, on top of what the map holds.
    accumulate,
};

/// Fills `map`, which has an entry for each period of the week.
void stored_positions_map(const Model& model, const LessonRecord& lesson, std::span<StoredMark> map,
                          StoredMap mode = StoredMap::plain);

}  // namespace kadro::engine
