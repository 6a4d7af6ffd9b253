// The passes that give rooms to the lessons that have none.
#pragma once

namespace kadro::engine {

class RoomPlan;

enum class AssignmentMode {
    free_room,      ///< the first room of the chain that is free for the whole block
    yield_wanted,   ///< a room that another lesson wants is given up for one at another period
    cheapest_room,  ///< also one that another lesson needs less
    fill,           ///< the home room, for want of the planned one
};

/// Which runs of consecutive periods take part; in the mode `fill` all do.
enum class Blocks { keep_room, long_ones, single_periods };

struct AssignmentPass {
    AssignmentMode mode = AssignmentMode::free_room;
    Blocks blocks = Blocks::single_periods;
    int threshold = 1;          ///< `free_room`: only slots that lack about this many periods
    bool marks_wanted = false;  ///< rooms that could not be had are flagged as wanted
};

/// Treats every lesson, each with the grids of its own weeks.
void room_assignment_pass(RoomPlan& plan, const AssignmentPass& pass);

}  // namespace kadro::engine
