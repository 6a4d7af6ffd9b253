/*
 * Turns the demand slack of classes, teachers and rooms into one figure of difficulty each. Rooms
 * first even out their slack with their substitutes, then each element gets a base value, and the
 * lessons still to be placed add their load. At the end rooms share their figures with their
 * substitutes and are scaled by occupancy level. The order matters, because the base values read
 * the evened slack and overwrite whatever `difficulty` held before.
 */
#include "engine/optimiser/difficulty.h"

#include <algorithm>

#include "engine/grid/room_chain.h"

namespace kadro::engine {
namespace {

constexpr int max_difficulty = 255;
constexpr int demand_weight = 60;
constexpr int free_demand_weight = 30;
constexpr int ample_slack = 20;
constexpr int commuting_difficulty = 100;
constexpr int class_group_difficulty = 50;
constexpr int evening_out_passes = 3;
constexpr int top_occupancy_level = 4;
/// What the periods of a lesson add to the difficulty of each of its elements, in sixteenths.
constexpr int lesson_load_divisor = 16;

/// No lesson asks for the room itself; it only stands in for others.
bool passes_load_on(const RoomRecord& room) {
    return room.has(ElementFlag::not_demanded);
}

/// The first alternative that has lessons of its own, or else the last.
RoomRecord& substitute_of(Model& model, const RoomRecord& room) {
    RoomRecord* substitute = &model[room.room];
    // The step limit ends the walk even where the chain runs in a circle.
    for (int step = 0; step < max_chain_rooms && passes_load_on(*substitute) && substitute->room;
         ++step)
        substitute = &model[substitute->room];
    return *substitute;
}

template <class Action>
void substitutes_visit(Model& model, int passes, Action action) {
    // A change shows at once to the rooms visited after it, and further passes carry it along
    // longer chains.
    for (int pass = 0; pass < passes; ++pass)
        for (RoomRecord& room : model.rooms)
            if (room.room)
                action(room, substitute_of(model, room));
}

/// Moves units until `giver` no longer has more than `taker`.
void even_out(int& giver, int& taker) {
    // Rounding up may leave the taker one ahead: 7 and 2 become 4 and 5. A giver with no more than
    // the taker keeps what it has.
    const int units = std::max((giver - taker + 1) / 2, 0);
    giver -= units;
    taker += units;
}

/// Halves with every two periods to spare.
int slack_difficulty(int slack, int weight) {
    // With a weight of 60, a slack of 0 gives 7 + 120 = 127, a slack of 1 gives 67, 2 gives 37,
    // and more than 20 just the 7.
    return weight / 8 + (slack <= 0 ? 2 * weight : slack <= ample_slack ? weight >> slack / 2 : 0);
}

int attendee_difficulty(const Attendee& element) {
    const bool commutes = element.has(ElementFlag::has_outlying_lessons) &&
                          element.has(ElementFlag::has_home_lessons);
    return slack_difficulty(element.demand_slack, demand_weight) +
           slack_difficulty(element.free_demand_slack, free_demand_weight) +
           (commutes ? commuting_difficulty : 0);
}

void base_set(GridElement& element, int difficulty) {
    // An element with nothing left to place starts at 0. The cap is needed: one that commutes and
    // has no slack of either kind comes to 127 + 63 + 100 = 290.
    element.difficulty =
        element.placed_periods >= element.total_periods ? 0 : std::min(difficulty, max_difficulty);
}

void base_values_set(Model& model) {
    for (ClassRecord& school_class : model.classes)
        base_set(school_class, attendee_difficulty(school_class) +
                                   (school_class.class_group ? class_group_difficulty : 0));
    for (TeacherRecord& teacher : model.teachers)
        base_set(teacher, attendee_difficulty(teacher));
    for (RoomRecord& room : model.rooms)
        base_set(room,
                 passes_load_on(room) ? 0 : slack_difficulty(room.demand_slack, demand_weight));
}

void lesson_load_add(Model& model, const LessonRecord& lesson) {
    const auto elements = static_cast<int>(lesson.classes.size() + lesson.teachers.size() +
                                           lesson.rooms.size() + lesson.subjects.size());
    const int block = std::max(model.descriptor(lesson).block_size, 1);
    // The 1 lets even the smallest lesson count: 4 periods in blocks of 2 with 5 elements add 40 /
    // 16 + 1 = 3.
    const int load = lesson.periods_to_place * block * elements / lesson_load_divisor + 1;
    const auto add = [load](GridElement& element) {
        element.difficulty = std::min(element.difficulty + load, max_difficulty);
    };
    for (const ClassId id : lesson.classes)
        add(model[id]);
    for (const TeacherId id : lesson.teachers)
        add(model[id]);
    for (const RoomSlot& slot : lesson.rooms)
        if (slot.room) {
            RoomRecord& room = model[slot.room];
            add(passes_load_on(room) && room.room ? model[room.room] : room);
        }
}

}  // namespace

void lesson_difficulty_compute(Model& model) {
    substitutes_visit(model, evening_out_passes, [](RoomRecord& room, RoomRecord& substitute) {
        if (room.demand_slack != 0 || !passes_load_on(room))
            even_out(substitute.demand_slack, room.demand_slack);
    });
    base_values_set(model);
    for (const LessonRecord& lesson : model.lessons)
        if (lesson.periods_to_place > 0)
            lesson_load_add(model, lesson);

    substitutes_visit(model, evening_out_passes, [](RoomRecord& room, RoomRecord& substitute) {
        // Difficulty flows the opposite way from slack, so a substitute leaves each visit at least
        // as hard to serve as the room that names it.
        even_out(room.difficulty, substitute.difficulty);
    });
    substitutes_visit(model, 1, [](RoomRecord& room, const RoomRecord& substitute) {
        if (passes_load_on(room))
            room.difficulty = substitute.difficulty;
    });
    // A level of 4 or more keeps the figure, a level of 2 leaves a quarter of it.
    for (RoomRecord& room : model.rooms)
        room.difficulty >>= std::max(top_occupancy_level - room.occupancy_level, 0);
}

}  // namespace kadro::engine
