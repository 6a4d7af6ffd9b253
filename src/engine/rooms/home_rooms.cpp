/*
 * Prepares the room plan so that classes and teachers can stay in one room. `home_rooms_bind`
 * empties the cells of movable lessons, recounts what is left and links room slots to residents.
 * `day_rooms_choose` relies on these links, so it has to run later: it lists the periods of a
 * half-day that belong to a resident, prices the rooms of its chain for them and stores the choice
 * in the resident.
 */
#include "engine/rooms/home_rooms.h"

#include <algorithm>

#include "engine/cost/cost_array.h"
#include "engine/grid/room_cells.h"
#include "engine/rooms/room_plan.h"

namespace kadro::engine {
namespace {

constexpr int good_enough = 10;  ///< what a room of unknown fit costs
// A room that is too small starts above this, and a single blocked cell exceeds it.
constexpr int poor = 20;
constexpr int empty_cell_cost = 1;
constexpr int occupied_cell_cost = 4;
constexpr int blocked_cell_cost = 24;

void movable_lessons_take_out(RoomPlan& plan) {
    room_cells_visit(plan.model, [&](RoomRecord& room, PeriodIndex period) {
        TimetableCell& cell = room.cell(period);
        cell.flags.clear(CellFlag::wanted);
        if (cell.empty())
            return;
        // A slot without a planned room would never get its room back.
        const LessonRecord& lesson = plan.model[cell.lesson];
        if (plan.movable(lesson, period) && lesson.slot(cell.slot()).room)
            room_cell_clear(room, period);
    });
}

// Counts from the cells themselves, so it has to follow the emptying; lessons that were left in
// their rooms still count.
void slots_recount(const Model& model, LessonRecord& lesson) {
    for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
        lesson.slot(slot).placed = 0;
        for (const PositionEntry& position : lesson.placed())
            if (lesson_room_find(model, lesson.id, position.period, slot))
                ++lesson.slot(slot).placed;
    }
}

// Binds at most one slot per call, the first that fits and is still unbound, so two classes with
// the same home room get two different slots. An element that is not among the residents is passed
// over.
void slot_bind(RoomPlan& plan, LessonRecord& lesson, const Attendee& element) {
    const auto resident =
        std::find_if(plan.residents.begin(), plan.residents.end(),
                     [&](const Resident& one) { return one.element == &element; });
    if (resident == plan.residents.end())
        return;
    for (int number = 1; number <= lesson.slot_count(); ++number) {
        const RoomSlot& slot = lesson.slot(number);
        Binding& binding = plan.binding({lesson, number});
        if (!binding && (slot.room == element.room || slot.home_room == element.room)) {
            // The binding points into `plan.residents`, which must not be reallocated while
            // bindings are in use.
            binding = {&*resident, !slot.home_room || slot.home_room == slot.room};
            return;
        }
    }
}

/// A period that a resident is to spend in its day room.
struct Stay {
    PeriodIndex period;
    LessonId lesson;
    int slot;
};

std::vector<Stay> stays_list(RoomPlan& plan, const Resident& resident, const PeriodEntry& first) {
    std::vector<Stay> stays;
    for (PeriodIndex period = first.index; period <= first.half_day_last; ++period) {
        const LessonId id = resident.element->cell(period).lesson;
        if (!id || !plan.movable(plan.model[id], period))
            continue;
        for (int number = 1; number <= plan.model[id].slot_count(); ++number) {
            const SlotRef use{plan.model[id], number};
            if (plan.binding(use).resident == &resident &&
                (use.slot().room == resident.home_room() ||
                 RoomPlan::room_held(plan.planned_chain(use), use, period)))
                stays.push_back({period, id, number});
        }
    }
    return stays;
}

int day_room_cost(const Resident& resident, const RoomRecord& room,
                  const std::vector<Stay>& stays) {
    // With 24 pupils, 30 places cost 3 and 21 places cost 23. If the number of pupils or the
    // capacity is 0, the total starts at 10.
    int total = good_enough;
    if (const int spare = room.capacity - resident.pupils;
        resident.pupils != 0 && room.capacity != 0 && spare != 0)
        total = spare < 0 ? poor - spare : spare / 2;
    // Blocking aside, a stay adds nothing where the room already holds that lesson and slot, 1
    // where the cell is empty and 4 where something else stands.
    for (const Stay& stay : stays) {
        const TimetableCell& cell = room.cell(stay.period);
        if (!cell.holds(stay.lesson, stay.slot))
            total += cell.empty() ? empty_cell_cost : occupied_cell_cost;
        if (cell.has(CellFlag::blocked))
            total += blocked_cell_cost;
    }
    return total;
}

void stays_fix(RoomRecord& room, const std::vector<Stay>& stays) {
    for (const Stay& stay : stays)
        if (TimetableCell& cell = room.cell(stay.period); cell.lesson == stay.lesson)
            cell.flags.set(CellFlag::fixed);
}

RoomId day_room_choose(RoomPlan& plan, const Resident& resident, const PeriodEntry& first,
                       DayRooms mode) {
    const std::vector<Stay> stays = stays_list(plan, resident, first);
    if (stays.empty())
        return resident.home_room();

    const RoomId chosen_before = resident.day_rooms[static_cast<std::size_t>(first.half_day)];
    const int limit = mode == DayRooms::home_only ? 1 : plan.chain_limit;
    RoomId best = chosen_before;
    int best_cost = cost::forbidden;
    for (RoomRecord& room : RoomChain(plan.model, resident.home_room(), limit)) {
        const int total = day_room_cost(resident, room, stays);
        // A poor room chosen earlier sets no mark to beat: at a cost of 28 it gives way to another
        // room of the chain that costs less than `cost::forbidden`, even 31, and remains only if
        // there is none.
        if (total >= best_cost || (total >= poor && room.id == chosen_before))
            continue;
        // The first good room in chain order wins, even if a later one would be cheaper.
        if (total <= good_enough) {
            if (mode == DayRooms::choose_and_fix)
                stays_fix(room, stays);
            return room.id;
        }
        best = room.id;
        best_cost = total;
    }
    return best;
}

}  // namespace

void home_rooms_bind(RoomPlan& plan) {
    movable_lessons_take_out(plan);
    for (LessonRecord& lesson : plan.model.lessons) {
        slots_recount(plan.model, lesson);
        // The first placed period decides for the whole lesson; the test for emptiness has to
        // precede `front`.
        if (lesson.placed().empty() || !plan.movable(lesson, lesson.placed().front().period))
            continue;
        // Classes come first, so a slot that fits both a class and a teacher goes to the class.
        for (const ClassId id : lesson.classes)
            slot_bind(plan, lesson, plan.model[id]);
        for (const TeacherId id : lesson.teachers)
            slot_bind(plan, lesson, plan.model[id]);
    }
}

void day_rooms_choose(RoomPlan& plan, DayRooms mode) {
    for (Resident& resident : plan.residents)
        for (const PeriodEntry& period : plan.model.periods)
            if (period.first_of_half_day)
                resident.day_rooms[static_cast<std::size_t>(period.half_day)] =
                    day_room_choose(plan, resident, period, mode);
}

}  // namespace kadro::engine
