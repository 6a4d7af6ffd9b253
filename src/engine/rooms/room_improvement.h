// The pass that moves lessons into better rooms, one or two at a time.
#pragma once

namespace kadro::engine {

class RoomPlan;

/// Visits every occupied room cell, once for each week set.
void room_improvement_pass(RoomPlan& plan);

}  // namespace kadro::engine
