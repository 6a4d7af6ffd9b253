/*
 * Keeps the lessons of a room in two places: the cell of a period shows one, and the room's hidden
 * uses hold the others. Writing, hiding and swapping move lessons between the two without touching
 * the counts of the slots. `room_cell_settle` then fills an empty cell from the hidden uses and
 * sets `several` afresh, so it belongs after changes that empty a cell or alter what is hidden.
 * Lessons outside the selected weeks stay hidden and do not count for that flag.
 */
#include "engine/grid/room_cells.h"

#include <algorithm>
#include <utility>

#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

bool slot_matches(int slot, int wanted) {
    return wanted == any_slot || slot == wanted;
}

template <class Room>
auto hidden_use_find(Room& room, PeriodIndex period, LessonId lesson, int slot) {
    return std::find_if(room.hidden_uses.begin(), room.hidden_uses.end(), [&](const auto& use) {
        return use.period == period && use.lesson == lesson && slot_matches(use.slot, slot);
    });
}

bool is_fixed_at(const LessonRecord& lesson, PeriodIndex period) {
    const PositionEntry* const position = lesson.position_at(period);
    return position && position->fixed;
}

/// The hidden uses of a period whose lessons lie in the selected weeks.
auto visible_at(const Model& model, PeriodIndex period) {
    return [&model, period](const HiddenRoomUse& use) {
        return use.period == period && !model[use.lesson].has(LessonFlag::not_valid);
    };
}

/// These flags describe a lesson's use of the room rather than the cell, and go where it goes.
void use_flags_copy(Flags<CellFlag> from, Flags<CellFlag>& to) {
    for (const CellFlag flag : {CellFlag::home_filled, CellFlag::block_placed})
        to.set(flag, from.has(flag));
}

// Leaves the use in the list. The caller erases it: `hidden_lessons_visit` before this call, from
// its own copy, and `room_cell_settle` after it.
void hidden_use_show(RoomRecord& room, const HiddenRoomUse& use, bool fixed) {
    room_cell_write(room, use.period, use.lesson, use.slot, fixed);
    use_flags_copy(use.flags, room.cell(use.period).flags);
}

// A slot number outside the lesson's slots, or a count already at 0, changes nothing, so the count
// never goes below 0.
void slot_count_lower(LessonRecord& lesson, int slot) {
    if (slot >= 1 && slot <= lesson.slot_count() && lesson.slot(slot).placed > 0)
        --lesson.slot(slot).placed;
}

void hidden_lessons_visit(Model& model, RoomRecord& room, PeriodIndex period,
                          const std::function<void(RoomRecord&, PeriodIndex)>& visit) {
    // A copy, because hiding and erasing change the room's list during the loop.
    std::vector<HiddenRoomUse> waiting;
    std::copy_if(room.hidden_uses.begin(), room.hidden_uses.end(), std::back_inserter(waiting),
                 visible_at(model, period));
    for (const HiddenRoomUse& use : waiting) {
        // With A in the cell and B and C waiting, A is hidden and B shown and visited, then B is
        // hidden and C shown and visited; C stays in the cell. If `visit` has emptied the cell,
        // there is nothing to hide.
        if (!room.cell(period).empty())
            room_cell_hide(room, period);
        std::erase(room.hidden_uses, use);
        const LessonRecord& lesson = model[use.lesson];
        hidden_use_show(room, use,
                        lesson.has(LessonFlag::fully_fixed) || is_fixed_at(lesson, period));
        visit(room, period);
    }
    room_cell_settle(model, room, period);
}

}  // namespace

RoomId lesson_room_find(const Model& model, LessonId lesson, PeriodIndex period, int slot) {
    for (const RoomRecord& room : model.rooms) {
        const TimetableCell& cell = room.cell(period);
        if ((cell.lesson == lesson && slot_matches(cell.slot(), slot)) ||
            hidden_use_find(room, period, lesson, slot) != room.hidden_uses.end())
            return room.id;
    }
    return {};
}

// The other flags, such as `several` and `blocked`, stay as they were.
void room_cell_write(RoomRecord& room, PeriodIndex period, LessonId lesson, int slot, bool fixed) {
    TimetableCell& cell = room.cell(period);
    cell.lesson = lesson;
    cell.marks = static_cast<std::uint8_t>(slot);
    cell.flags.set(CellFlag::fixed, fixed);
}

void room_cell_clear(RoomRecord& room, PeriodIndex period) {
    TimetableCell& cell = room.cell(period);
    cell = {};
    cell.flags.set(CellFlag::blocked, (room.request_at(period) & request::closed) != 0);
}

bool room_cell_leave(Model& model, RoomRecord& room, PeriodIndex period, LessonRecord& lesson,
                     int slot) {
    // A copy from before the change: clearing wipes the slot number and the flag `several`, and
    // both are needed afterwards. With `any_slot` it is the slot found whose count is lowered.
    const TimetableCell cell = room.cell(period);
    if (cell.lesson == lesson.id && slot_matches(cell.slot(), slot)) {
        room_cell_clear(room, period);
        slot_count_lower(lesson, cell.slot());
    } else {
        const auto use = hidden_use_find(room, period, lesson.id, slot);
        if (use == room.hidden_uses.end())
            return false;
        slot_count_lower(lesson, use->slot);
        room.hidden_uses.erase(use);
    }
    if (cell.has(CellFlag::several))
        room_cell_settle(model, room, period);
    return true;
}

void room_cell_hide(RoomRecord& room, PeriodIndex period) {
    const TimetableCell cell = room.cell(period);
    // Inserting before the first later period keeps the list ascending: with uses at 3, 5, 5 and
    // 8, a new one at 5 goes in front of the 8.
    const auto later =
        std::find_if(room.hidden_uses.begin(), room.hidden_uses.end(),
                     [period](const HiddenRoomUse& use) { return use.period > period; });
    room.hidden_uses.insert(later, {cell.lesson, period, cell.slot(), cell.flags});
    // The cell is left empty but may still carry `several`, until `room_cell_settle` corrects it.
    room_cell_write(room, period, {}, 0, false);
    use_flags_copy({}, room.cell(period).flags);
}

void room_use_swap(RoomRecord& room, HiddenRoomUse& use) {
    TimetableCell& cell = room.cell(use.period);
    std::swap(cell.lesson, use.lesson);
    // `exchange` gives the use the cell's slot and returns the old one: slot 1 in the cell and 2
    // in the use become 2 and 1. The period is the same, so the order of the list holds.
    cell.marks = static_cast<std::uint8_t>(std::exchange(use.slot, cell.slot()));
    use_flags_copy(std::exchange(use.flags, cell.flags), cell.flags);
}

void room_cell_settle(Model& model, RoomRecord& room, PeriodIndex period) {
    TimetableCell& cell = room.cell(period);
    cell.flags.clear(CellFlag::several);
    const auto visible = visible_at(model, period);
    if (cell.empty()) {
        const auto use = std::find_if(room.hidden_uses.begin(), room.hidden_uses.end(), visible);
        if (use == room.hidden_uses.end())
            return;
        hidden_use_show(room, *use, is_fixed_at(model[use->lesson], period));
        // Erased only after it has been shown, since `use` points into the list. The loop below
        // then sees just what remains hidden, so a single hidden lesson moves up without setting
        // `several`.
        room.hidden_uses.erase(use);
    }
    for (const HiddenRoomUse& use : room.hidden_uses)
        if (visible(use)) {
            cell.flags.set(CellFlag::several);
            shared_mark(model[cell.lesson], period);
            shared_mark(model[use.lesson], period);
        }
}

void room_cells_visit(Model& model, const std::function<void(RoomRecord&, PeriodIndex)>& visit) {
    for (RoomRecord& room : model.rooms)
        for (PeriodIndex period = 0; period < model.periods.size(); ++period) {
            TimetableCell& cell = room.cell(period);
            if (!cell.empty() && room.has(ElementFlag::fixed))
                cell.flags.set(CellFlag::fixed);
            // Read before `visit`, which may clear the cell and the flag with it.
            const bool shared = cell.has(CellFlag::several);
            visit(room, period);
            if (shared)
                hidden_lessons_visit(model, room, period, visit);
        }
}

void room_marks_reset(Model& model) {
    for (RoomRecord& room : model.rooms) {
        // Only rooms with a reservation carry the mark, which spares a walk over the cells of the
        // others.
        if (!room.has(ElementFlag::room_marked))
            continue;
        room.clear(ElementFlag::room_marked);
        for (TimetableCell& cell : room.cells)
            cell.flags.clear(CellFlag::reserved);
    }
}

}  // namespace kadro::engine
