// Reads the slots of a lesson's placement records.
#pragma once

#include <string_view>
#include <vector>

#include "engine/model/time_grid.h"
#include "engine/storage/record_store.h"

namespace kadro::engine {

struct PlacementSlot {
    PeriodIndex period = no_period;
    int room_slot = 1;      ///< from 1: its place among consecutive slots of the same period
    std::string_view room;  ///< a view into the store; may be blank
    bool fixed = false;
    bool shared = false;
};

/// In file order, without the slots that are empty or name no period of the week.
std::vector<PlacementSlot> placement_slots_read(ConstRecordGroup lesson, const TimeGrid& periods);

}  // namespace kadro::engine
