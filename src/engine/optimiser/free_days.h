// Keeps the days and half-days free that teachers and classes wish for, or moves the wishes.
#pragma once

namespace kadro::engine {

struct Model;

enum class FreeDayMode {
    cautious,  ///< closes nothing, and moves a wish only to where it is met already
    full,
    classes_only,  ///< like `full`, but the teachers' wishes stay as they are
};

/// Handles every second teacher and class; the next call handles the others. `offset` rotates from
/// day to day and from call to call, to break ties.
void free_days_distribute(Model& model, int& offset, FreeDayMode mode);

}  // namespace kadro::engine
