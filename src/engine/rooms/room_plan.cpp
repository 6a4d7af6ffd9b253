/*
 * Prices a room for one lesson slot in one period and carries out the moves between rooms.
 * room_take and room_vacate change the room's cell and the slot's `placed` count together, and
 * room_cost_evaluate turns that count into a bonus for slots that still lack periods. Bindings
 * start out unbound and day rooms unset, so they have to be filled in before they can steer a
 * cost.
 */
#include "engine/rooms/room_plan.h"

#include <algorithm>

#include "engine/cost/cost_array.h"
#include "engine/grid/room_cells.h"
#include "engine/model/queries.h"

namespace kadro::engine {
namespace {

constexpr int msg_room_given = 8025;

constexpr int base_cost = 1028;
// As dear as 100 empty seats, or as 15 pupils too many: (15 + 10) * 4 = 100.
constexpr int unknown_capacity_cost = 100;
constexpr int away_from_day_room_cost = 20;
constexpr int alternative_room_cost = 5;
constexpr int bonus_per_missing_period = 20;
/// A room too small costs this much for each pupil too many, counted from a few more.
constexpr int overfull_cost_per_pupil = 4;
// Lifts the cost of a single pupil too many to (1 + 10) * 4 = 44, the same as 44 empty seats.
constexpr int overfull_margin = 10;

int capacity_cost(Model& model, SlotRef use, const RoomRecord& room) {
    const int pupils = lesson_student_count(model, use.lesson, use.number);
    if (!model.settings.check_room_capacities || pupils == 0)
        return 0;
    if (room.capacity == 0)
        return unknown_capacity_cost;
    return pupils > room.capacity
               ? (pupils - room.capacity + overfull_margin) * overfull_cost_per_pupil
               : room.capacity - pupils;
}

}  // namespace

RoomPlan::RoomPlan(Model& its_model, const RoomUseOptions& options)
    : model(its_model), options_(options) {
    // Sized by the half-day of the last period, so the period list must not be empty and no
    // earlier period may have a higher half-day.
    const std::vector<RoomId> no_rooms(
        static_cast<std::size_t>(model.periods.periods.back().half_day + 1));
    // Residents point into the model's classes and teachers, so those lists must stay in place
    // while the plan lives.
    for (const ClassRecord& school_class : model.classes)
        if (school_class.room)
            residents.push_back({&school_class,
                                 model.settings.check_room_capacities ? school_class.pupils : 0,
                                 no_rooms});
    for (const TeacherRecord& teacher : model.teachers)
        if (teacher.room)
            residents.push_back({&teacher, 0, no_rooms});
    for (const LessonRecord& lesson : model.lessons)
        bindings_.emplace_back(lesson.rooms.size());
}

RoomRecord* RoomPlan::room_held(RoomChain rooms, SlotRef use, PeriodIndex period) {
    for (RoomRecord& room : rooms)
        if (use.is_in(room, period))
            return &room;
    return nullptr;
}

RoomRecord* RoomPlan::room_free(RoomChain rooms, const LessonRecord& lesson,
                                PeriodIndex period) const {
    for (RoomRecord& room : rooms)
        if (is_free(room, period, lesson))
            return &room;
    return nullptr;
}

bool RoomPlan::movable(const LessonRecord& lesson, PeriodIndex period) const {
    if (lesson.has_any({LessonFlag::not_valid, LessonFlag::valid_in_some_weeks}))
        return false;
    // Of the classes only the first is asked for a fixed cell; a lesson without classes is fixed
    // by its own flags alone.
    const bool fixed = lesson.has_any({LessonFlag::immovable, LessonFlag::partly_fixed}) ||
                       (!lesson.classes.empty() &&
                        model[lesson.classes.front()].cell(period).has(CellFlag::fixed));
    const bool displaced =
        lesson.has(LessonFlag::displaced_room) || model.descriptor(lesson).building;
    return (options_.fixed_lessons_may_change || !fixed) &&
           (options_.displaced_lessons_may_change || !displaced);
}

bool RoomPlan::is_free(const RoomRecord& room, PeriodIndex period,
                       const LessonRecord& lesson) const {
    return room.cell(period).open() && !taken_in_other_weeks(room, period, lesson);
}

bool RoomPlan::taken_in_other_weeks(const RoomRecord& room, PeriodIndex period,
                                    const LessonRecord& lesson) const {
    // One week in common with a hidden use at this period is enough to make the room taken.
    return std::any_of(room.hidden_uses.begin(), room.hidden_uses.end(), [&](const auto& use) {
        return use.period == period &&
               day_sets_compare(model.descriptor(model[use.lesson]).weeks.bits,
                                model.descriptor(lesson).weeks.bits) != DaySetOverlap::none;
    });
}

// A home-filled cell of a bound slot counts only if the slot's planned room is the resident's home
// room. Without that flag or without a binding, the cell counts.
bool RoomPlan::counts(SlotRef use, Flags<CellFlag> flags) {
    const Binding& bound = binding(use);
    return !flags.has(CellFlag::home_filled) || !bound ||
           bound.resident->home_room() == use.slot().room;
}

void RoomPlan::room_take(RoomRecord& room, PeriodIndex period, SlotRef use, Flags<CellFlag> flags) {
    // The old room is given up first. If the slot alone already holds `room`, its cell is emptied
    // here and written again below, so `placed` goes down and up by one.
    if (const RoomId before = lesson_room_find(model, use.lesson.id, period, use.number)) {
        if (model[before].cell(period).has(CellFlag::several))
            room_cell_leave(model, model[before], period, use.lesson, use.number);
        else
            room_vacate(model[before], period);
    }
    if (!room.cell(period).empty())
        room_vacate(room, period);

    room_cell_write(room, period, use.lesson.id, use.number, false);
    // The flags stay in the cell because room_vacate reads them to tell whether this period was
    // counted.
    room.cell(period).flags = flags;
    use.slot().placed += counts(use, flags);
    model.progress_show(
        msg_room_given,
        {.lesson = use.lesson.id, .element = room.id, .room = room.id, .period = period});
}

void RoomPlan::room_vacate(RoomRecord& room, PeriodIndex period) {
    const TimetableCell& cell = room.cell(period);
    const SlotRef use{model[cell.lesson], cell.slot()};
    // `cell` refers into the room, so its flags must be read before the cell is cleared.
    if (counts(use, cell.flags) && use.slot().placed > 0)
        --use.slot().placed;
    room_cell_clear(room, period);
}

int RoomPlan::room_cost_evaluate(SlotRef use, const RoomRecord& room, PeriodIndex period,
                                 Occupied occupied) {
    const TimetableCell& cell = room.cell(period);
    // Holds for the slot's own cell too: a lesson that is not movable gets `forbidden` even for
    // the room it is in.
    if (cell.has(CellFlag::several) || (!cell.empty() && !movable(model[cell.lesson], period)))
        return cost::forbidden;
    const bool is_there = use.is_in(room, period);
    if (!is_there &&
        (cell.has(CellFlag::blocked) || taken_in_other_weeks(room, period, use.lesson) ||
         (!cell.empty() && occupied == Occupied::forbidden)))
        return cost::forbidden;

    const int misfit = capacity_cost(model, use, room);
    int total = base_cost + misfit;
    if (const Binding& bound = binding(use)) {
        const auto half_day = static_cast<std::size_t>(model.periods[period].half_day);
        if (room.id != bound.resident->day_rooms[half_day])
            total += away_from_day_room_cost;
        else if (room.id == bound.resident->home_room())
            total -= misfit;
        // A bound slot without a fallback gets no bonus, however many periods it lacks.
        if (!bound.without_fallback)
            return total;
    } else if (room.id != use.slot().room) {
        total += alternative_room_cost;
    }
    // `is_there` takes this cell out of the count, so staying is priced like arriving. An unbound
    // slot with 28 pupils and 1 of 4 periods placed pays 1028 + 2 + 5 - 3 * 20 = 975 for an
    // alternative room with 30 seats.
    const int missing = use.lesson.periods_in_room - use.slot().placed + is_there;
    return total - bonus_per_missing_period * std::max(missing, 0);
}

}  // namespace kadro::engine
