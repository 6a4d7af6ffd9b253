/*
 * Turns the list of a lesson's stored positions into one mark for each period of the week.
 */
#include "engine/grid/stored_positions.h"

#include <algorithm>

namespace kadro::engine {

void stored_positions_map(const Model& model, const LessonRecord& lesson,
                          std::span<StoredMark> map) {
    std::fill(map.begin(), map.end(), StoredMark{});
    for (const StoredPosition& position : lesson.stored_positions) {
        const PeriodEntry& period = model.periods[position.period];
        const DayMask kept_days = period.morning ? lesson.morning_days : lesson.afternoon_days;
        StoredMark& mark = map[static_cast<std::size_t>(position.period)];
        mark.stored = true;
        // Fixing is only added, so of two entries for one period the fixed one wins in either
        // order. The days count only where a position is stored.
        mark.fixed = mark.fixed || position.fixed || (kept_days & period.day_bit) != 0;
    }
}

}  // namespace kadro::engine
