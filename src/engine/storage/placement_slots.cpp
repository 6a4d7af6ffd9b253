/*
 * Turns the placement records of one lesson into a flat list of slots and numbers consecutive
 * slots of the same period. The room names are views into the records, so the result must not
 * outlive them.
 */
#include "engine/storage/placement_slots.h"

#include "data_format/placements.h"

namespace kadro::engine {

std::vector<PlacementSlot> placement_slots_read(ConstRecordGroup lesson, const TimeGrid& periods) {
    std::vector<PlacementSlot> slots;
    for (const DataRecord& record : lesson) {
        if (!record.is(placement_line::code))
            continue;
        for (int slot = 0; slot < placement_line::slot_count; ++slot) {
            const PeriodIndex period = periods.find(record.number(placement_line::day(slot)),
                                                    record.number(placement_line::period(slot)));
            // A skipped slot adds nothing, so it does not break a series of the same period.
            if (period == no_period)
                continue;
            const auto mark =
                static_cast<PlacementMark>(record.character(placement_line::mark(slot)));
            const bool both = mark == PlacementMark::fixed_and_shared;
            // Compares with the last slot kept, even across records: periods 4, 4, 5 get room
            // slots 1, 2, 1.
            const bool same_period = !slots.empty() && slots.back().period == period;
            slots.push_back({.period = period,
                             .room_slot = same_period ? slots.back().room_slot + 1 : 1,
                             .room = record.text(placement_line::room(slot)),
                             .fixed = both || mark == PlacementMark::fixed,
                             .shared = both || mark == PlacementMark::shared});
        }
    }
    return slots;
}

}  // namespace kadro::engine
