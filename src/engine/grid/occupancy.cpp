/*
 * Takes the lessons that still have periods to place, works out at which periods their classes,
 * teachers, rooms and subjects would admit them, and enters each lesson as demand at all of those
 * periods. `occupancy_tables_build` empties the tables, has `lesson_row_merge` fill one row of
 * requests per lesson, gives that row to `lesson_enter`, and derives the slack counters once the
 * tables are complete. Requests are gathered by OR, so a period once closed stays closed. Merging
 * also writes to the grids: it blocks closed empty cells and reserves rooms.
 */
#include "engine/grid/occupancy.h"

#include <algorithm>

#include "engine/grid/grids.h"
#include "engine/grid/messages.h"
#include "engine/grid/open_requests.h"
#include "engine/grid/room_cells.h"
#include "engine/grid/room_chain.h"

namespace kadro::engine {
namespace {

constexpr int max_demand = 7;
constexpr int max_level = 3;
/// A subject that asks for this many afternoon periods is taught only in the afternoon.
constexpr int afternoon_only_minimum = 24;
/// Lessons whose number has one of these bits are not announced, which thins the messages out.
constexpr int unannounced_numbers = 0x11;

bool is_closed(Request value) {
    return (value & request::closed) != 0;
}

/// What a request of an element means for a lesson of it.
Request passed_on(Request value) {
    if (is_closed(value))
        return request::kept_free;
    // Only objections are passed on. What an element wants is dropped, and every degree of
    // unwanted becomes plain `unwanted`, so the wishes found in a merged row come from the lesson
    // itself.
    return value & request::any_unwanted ? request::unwanted : Request{0};
}

void closed_cells_block(GridElement& element) {
    for (std::size_t i = 0; i < element.cells.size(); ++i)
        if (element.cells[i].empty() && is_closed(element.requests[i]))
            element.cells[i].flags.set(CellFlag::blocked);
}

/// From the exchange sweeps on, a lesson in the cell is no obstacle: it can be moved.
bool is_available(const Model& model, const TimetableCell& cell) {
    return cell.empty() || model.run.phase > Phase::placing;
}

Request attendee_verdict(const Model& model, const Attendee& element, const PeriodEntry& period) {
    const TimetableCell& cell = element.cell(period.index);
    const Request value = element.request_at(period.index);
    if (is_closed(value) || cell.has(CellFlag::blocked) || !is_available(model, cell))
        return request::kept_free;
    // The request at the period and the one in force for that half of the day both count. One
    // closed request of the two is enough to close the period for the lesson.
    return passed_on(value) | passed_on(element.day_of(period).in_force(period.morning));
}

Request room_verdict(Model& model, RoomId first, PeriodIndex period) {
    for (RoomRecord& room : RoomChain(model, first)) {
        const TimetableCell& cell = room.cell(period);
        if (is_closed(room.request_at(period)) ||
            cell.flags.has_any({CellFlag::blocked, CellFlag::reserved}))
            continue;
        // Reserving the room before its cell is tested keeps a later slot of the same lesson from
        // counting on it again at this period. An occupied room stays reserved too, and the search
        // goes on along the chain.
        room_cell_reserve(room, period);
        if (is_available(model, cell))
            return passed_on(room.request_at(period));
    }
    return request::kept_free;
}

// A maximum of 0 afternoon periods closes the afternoon and is looked at first. Only with another
// maximum can a high minimum close the morning. In the permitted half the subject's own request
// decides.
Request subject_verdict(const SubjectRecord& subject, const PeriodEntry& period) {
    const bool wrong_half =
        subject.max_afternoon_periods == 0
            ? period.afternoon()
            : period.morning && subject.min_afternoon_periods >= afternoon_only_minimum;
    return wrong_half ? request::kept_free
                      : passed_on(subject.requests[static_cast<std::size_t>(period.index)]);
}

/// Adds an element's verdict at each period that is still open.
template <class Verdict>
void row_merge(const TimeGrid& grid, TimeRequestRow& row, Verdict verdict) {
    // Closed periods are skipped without calling `verdict`, so `room_verdict` reserves no room at
    // a period that is already lost.
    for (const PeriodEntry& period : grid)
        if (Request& value = row[static_cast<std::size_t>(period.index)]; !is_closed(value))
            value |= verdict(period);
}

void attendee_merge(const Model& model, Attendee& element, TimeRequestRow& row) {
    closed_cells_block(element);
    row_merge(model.periods, row,
              [&](const PeriodEntry& period) { return attendee_verdict(model, element, period); });
}

// Enters one lesson at one period. The marks fill in order: of three lessons with slack 1, the
// first sets `tight`, the second `second_tight` and the third raises `level`. A lesson with slack
// 2 starts at `second_tight`, one with 3 or 4 at `level`, and one with more adds only to `demand`.
void demand_enter(Occupancy& occupancy, int slack, Request value) {
    if (occupancy.demand < max_demand)
        ++occupancy.demand;
    if (slack < 2 && !occupancy.tight)
        occupancy.tight = true;
    else if (slack <= 2 && !occupancy.second_tight)
        occupancy.second_tight = true;
    else if (slack <= 4 && occupancy.level < max_level)
        ++occupancy.level;
    // One lesson that does not mind the period is enough, and later lessons cannot take the mark
    // back.
    occupancy.welcome = occupancy.welcome || (value & request::any_unwanted) == 0;
}

/// The period of the free room in the chain that is least in demand; null when none is free.
Occupancy* easiest_room_find(Model& model, RoomId first, PeriodIndex period) {
    // The rebate shrinks as demand grows: it is the whole `bargain` at demand 0, and a quarter of
    // it at demand 3. Rooms with equal cost are decided by their order in the chain, because the
    // comparison is strict.
    const auto cost = [](const Occupancy& occupancy) {
        return occupancy.pressure() - Occupancy::bargain / (occupancy.demand + 1);
    };
    Occupancy* best = nullptr;
    for (RoomRecord& room : RoomChain(model, first)) {
        Occupancy& occupancy = room.occupancy[static_cast<std::size_t>(period)];
        if (room.cell(period).open() && (!best || cost(occupancy) < cost(*best)))
            best = &occupancy;
    }
    return best;
}

void lesson_enter(Model& model, const LessonRecord& lesson, const TimeRequestRow& row) {
    // Slack is the number of admissible periods beyond those needed: 5 admissible periods for 4
    // still to place give 1. It is negative when the lesson cannot be placed completely.
    const int slack = lesson_period_counts(model, row).admissible.all - lesson.periods_to_place;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (is_closed(row[i]))
            continue;
        for (const ClassId id : lesson.classes)
            demand_enter(model[id].occupancy[i], slack, row[i]);
        for (const TeacherId id : lesson.teachers)
            demand_enter(model[id].occupancy[i], slack, row[i]);
        // The room is chosen anew for each slot, after the demand of the slot before has been
        // entered, so slots that share a chain tend to spread over its rooms.
        for (const RoomSlot& slot : lesson.rooms)
            if (Occupancy* room = easiest_room_find(model, slot.room, static_cast<PeriodIndex>(i)))
                demand_enter(*room, slack, row[i]);
    }
}

struct Demand {
    int periods = 0;
    int in_morning = 0;
    int welcome = 0;
};

// Counts periods, not lessons: a period that five lessons ask for adds 1, just like a period that
// one lesson asks for.
Demand demand_count(const TimeGrid& grid, const GridElement& element) {
    Demand demand;
    for (const PeriodEntry& period : grid) {
        const Occupancy& occupancy = element.occupancy[static_cast<std::size_t>(period.index)];
        demand.periods += occupancy.demand != 0;
        demand.in_morning += occupancy.demand != 0 && period.morning;
        demand.welcome += occupancy.welcome;
    }
    return demand;
}

/// The periods that the element's open requests of one weight will take.
int periods_to_stay_free(const TimeGrid& grid, const Attendee& element, FreeWeight weight) {
    const auto count = [&](FreePart part) {
        return element.open_requests[open_request_index(part, weight)];
    };
    // A request for either half is charged as a morning. With 10 periods a day, 6 of them in the
    // morning, one whole day and one free half come to 16.
    return count(FreePart::whole_day) * grid.periods_per_day +
           (count(FreePart::morning) + count(FreePart::either_half)) * grid.morning_periods +
           count(FreePart::afternoon) * grid.afternoon_periods;
}

void attendee_slack_derive(const TimeGrid& grid, Attendee& element) {
    const int to_place = element.total_periods - element.placed_periods;
    // With nothing left to place, the counters keep the values they had.
    if (to_place <= 0)
        return;
    const Demand demand = demand_count(grid, element);
    const int needed = to_place + periods_to_stay_free(grid, element, FreeWeight::hard);
    // With 20 periods to place, one hard request for a whole day of 6 and 28 demanded periods, the
    // slack is 28 - 26 = 2. The free slack starts from the welcome periods instead and also gives
    // up the periods of the softer requests.
    element.demand_slack = demand.periods - needed;
    element.free_demand_slack = demand.welcome - needed -
                                periods_to_stay_free(grid, element, FreeWeight::strongly_unwanted) -
                                periods_to_stay_free(grid, element, FreeWeight::unwanted);
    // What the demanded mornings cannot hold must go to the afternoon: 30 to place and 26 demanded
    // mornings leave 4 owed.
    if (to_place >= demand.in_morning)
        element.afternoon_periods_owed = to_place - demand.in_morning;
}

void room_slack_derive(const Model& model, RoomRecord& room) {
    const int demanded = demand_count(model.periods, room).periods;
    // Judged in the first build alone. Lessons placed since then no longer enter demand, so an
    // empty table would later say nothing about whether the room is needed.
    if (demanded == 0 && model.run.occupancy_builds == 1)
        room.set(ElementFlag::not_demanded);
    if (const int to_place = room.total_periods - room.placed_periods; to_place > 0)
        room.demand_slack = demanded - to_place;
}

}  // namespace

void lesson_row_merge(Model& model, const LessonRecord& lesson, TimeRequestRow& row) {
    room_marks_reset(model);
    row = lesson.requests;
    for (const ClassId id : lesson.classes)
        attendee_merge(model, model[id], row);
    for (const TeacherId id : lesson.teachers)
        attendee_merge(model, model[id], row);
    for (const RoomSlot& slot : lesson.rooms) {
        if (!slot.room)
            continue;
        closed_cells_block(model[slot.room]);
        // Only an indispensable room can close periods for the lesson. For other rooms just their
        // own closed empty cells are blocked.
        if (model[slot.room].indispensable())
            row_merge(model.periods, row, [&](const PeriodEntry& period) {
                return room_verdict(model, slot.room, period.index);
            });
    }
    for (const SubjectId id : lesson.subjects)
        row_merge(model.periods, row,
                  [&](const PeriodEntry& period) { return subject_verdict(model[id], period); });
}

LessonPeriodCounts lesson_period_counts(const Model& model, const TimeRequestRow& row) {
    LessonPeriodCounts counts;
    for (const PeriodEntry& period : model.periods) {
        const Request value = row[static_cast<std::size_t>(period.index)];
        if (is_closed(value))
            continue;
        const auto add = [&](PeriodCount& count) {
            ++count.all;
            count.in_morning += period.morning;
        };
        add(counts.admissible);
        // The three counts overlap: a strongly wanted period that nobody objects to is counted in
        // all of them.
        if ((value & request::any_unwanted) == 0)
            add(counts.welcome);
        if (value & request::strongly_wanted)
            add(counts.strongly_wanted);
    }
    return counts;
}

void occupancy_tables_build(Model& model) {
    grid_elements_visit(model, [](GridElement& element) {
        std::fill(element.occupancy.begin(), element.occupancy.end(), Occupancy{});
    });
    model.progress_show(grid_msg::seeking_difficult_periods, {}, Severity::at_once);

    TimeRequestRow row;
    for (const LessonRecord& lesson : model.lessons) {
        if (lesson.periods_to_place <= 0)
            continue;
        lesson_row_merge(model, lesson, row);
        lesson_enter(model, lesson, row);
        // Numbers 2, 4 and 32 are announced; 1, 16 and 17 are not.
        if ((lesson.number & unannounced_numbers) == 0)
            model.progress_show(grid_msg::lesson_in_work, {.lesson = lesson.id});
    }
    // Must come before `room_slack_derive`, which recognises the first build by a count of 1.
    ++model.run.occupancy_builds;

    for (ClassRecord& school_class : model.classes)
        attendee_slack_derive(model.periods, school_class);
    for (TeacherRecord& teacher : model.teachers)
        attendee_slack_derive(model.periods, teacher);
    for (RoomRecord& room : model.rooms)
        room_slack_derive(model, room);
}

}  // namespace kadro::engine
