/*
 * Works out from the lessons' position lists what the cells, shared lists, room counts and items
 * should hold, and compares that with what the model holds. One run takes the lessons first, then
 * the classes, teachers and rooms period by period, and the items last. Each failed check adds a
 * line to one common list and the run goes on, so a single inconsistency can give several lines.
 * The model is only read.
 */
#include "engine/grid/recount.h"

#include <algorithm>
#include <type_traits>

#include "engine/grid/class_subjects.h"
#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

class Recount {
public:
    explicit Recount(const Model& model) : model_(model) {}

    // Moves the findings out at the end, so an object serves for one run.
    std::vector<std::string> run() {
        for (const LessonRecord& lesson : model_.lessons) {
            positions_check(lesson);
            room_slots_check(lesson);
        }
        for (const PeriodEntry& period : model_.periods) {
            for (const ClassRecord& school_class : model_.classes)
                attendee_cell_check(school_class, period);
            for (const TeacherRecord& teacher : model_.teachers)
                attendee_cell_check(teacher, period);
            for (const RoomRecord& room : model_.rooms)
                room_cell_check(room, period);
        }
        for (const ClassSubjectItem& item : model_.items)
            item_check(item);
        return std::move(findings_);
    }

private:
    // `sound` is the condition that has to hold. A failure adds a line such as "lesson 12:
    // positions out of order" and stops nothing.
    void expect(bool sound, const LessonRecord& lesson, std::string_view fault) {
        if (!sound)
            findings_.push_back("lesson " + std::to_string(lesson.number) + ": " +
                                std::string(fault));
    }

    void expect(bool sound, const ElementRecord& element, const PeriodEntry& period,
                std::string_view fault) {
        if (!sound)
            findings_.push_back(element.key + " at " + std::to_string(period.day) + '/' +
                                std::to_string(period.number_in_day) + ": " + std::string(fault));
    }

    void positions_check(const LessonRecord& lesson) {
        const std::span<const PositionEntry> placed = lesson.placed();
        // Equal periods count as out of order as well, so a list with periods 3, 5, 5 is reported
        // just like 5, 3.
        const auto out_of_order = [](const PositionEntry& first, const PositionEntry& second) {
            return first.period >= second.period;
        };
        expect(std::adjacent_find(placed.begin(), placed.end(), out_of_order) == placed.end(),
               lesson, "positions out of order");
        // A lesson of 5 periods with 3 placed must have 2 still to place; a period that is both
        // placed and open, or neither, upsets the sum.
        expect(static_cast<int>(placed.size()) + lesson.periods_to_place == lesson.periods, lesson,
               "placed and open periods do not add up");
    }

    /// In how many rooms the slot is at a period.
    int rooms_count(const LessonRecord& lesson, PeriodIndex period, int slot) const {
        // A room adds 2 if its cell and one of its hidden uses both name the slot, so such a
        // double entry also breaks the limit of one in `room_slots_check`.
        int count = 0;
        for (const RoomRecord& room : model_.rooms)
            count +=
                room.cell(period).holds(lesson.id, slot) +
                static_cast<int>(
                    std::ranges::count_if(room.hidden_uses, [&](const HiddenRoomUse& use) {
                        return use.lesson == lesson.id && use.period == period && use.slot == slot;
                    }));
        return count;
    }

    /// A stored room outside the slot's chain is not counted in the slot, so its count may be
    /// lower.
    void room_slots_check(const LessonRecord& lesson) {
        for (int slot = 1; slot <= lesson.slot_count(); ++slot) {
            int periods_in_room = 0;
            for (const PositionEntry& position : lesson.placed()) {
                const int rooms = rooms_count(lesson, position.period, slot);
                expect(rooms <= 1, lesson, "one slot in several rooms");
                periods_in_room += rooms;
            }
            // A count of 3 passes when the slot is found in rooms at 4 periods, but not when it is
            // found at 2.
            expect(lesson.slot(slot).placed <= periods_in_room, lesson,
                   "a slot counts more rooms than it has");
        }
    }

    template <class Element>
    static bool names(const LessonRecord& lesson, const Element& element) {
        const auto among = [&](const auto& ids) {
            return std::find(ids.begin(), ids.end(), element.id) != ids.end();
        };
        // Chosen at compile time by the element's type; whatever is not a class is looked up among
        // the teachers.
        if constexpr (std::is_same_v<Element, ClassRecord>)
            return among(lesson.classes);
        else
            return among(lesson.teachers);
    }

    // Collects the lessons due in the cell from the position lists and those held from the cell
    // and the shared list, then compares the two. The flags are checked against what is held, so
    // that they are judged even when the lists differ.
    template <class Element>
    void attendee_cell_check(const Element& element, const PeriodEntry& period) {
        std::vector<LessonId> due;
        for (const LessonRecord& lesson : model_.lessons)
            if (names(lesson, element) && stands_at(lesson, period.index))
                due.push_back(lesson.id);
        std::vector<LessonId> held;
        all_cell_lessons(model_, element, period.index, [&](const LessonRecord& lesson) {
            held.push_back(lesson.id);
            return true;
        });
        // The comparison depends on order. `due` follows the order of the model's lessons, which
        // therefore has to be ascending by id. A lesson held twice makes the lists differ too.
        std::sort(held.begin(), held.end());

        const TimetableCell& cell = element.cell(period.index);
        expect(held == due, element, period, "cell and position lists differ");
        expect(held.empty() ? cell.empty()
                            : std::binary_search(held.begin(), held.end(), cell.lesson),
               element, period, "shows none of its lessons");
        expect(cell.has(CellFlag::several) == (held.size() > 1), element, period,
               "wrong flag for several lessons");
        // The position is read only for a lesson that stands here, since `position_at` can return
        // null otherwise.
        if (!cell.empty() && stands_at(model_[cell.lesson], period.index))
            expect(cell.has(CellFlag::fixed) ==
                       model_[cell.lesson].position_at(period.index)->fixed,
                   element, period, "fixed flag differs from the position's");
    }

    void room_cell_check(const RoomRecord& room, const PeriodEntry& period) {
        const TimetableCell& cell = room.cell(period.index);
        expect(cell.empty() || stands_at(model_[cell.lesson], period.index), room, period,
               "shows a lesson that is not there");
        bool hides_valid_lesson = false;
        for (const HiddenRoomUse& use : room.hidden_uses) {
            if (use.period != period.index)
                continue;
            // A lesson outside the selected weeks stays among the hidden uses and keeps its
            // position. So only the position is asked for here, and validity decides merely
            // whether the lesson counts for the flag.
            const LessonRecord& lesson = model_[use.lesson];
            expect(lesson.position_at(period.index) != nullptr, room, period,
                   "hides a lesson that is not there");
            hides_valid_lesson = hides_valid_lesson || !lesson.has(LessonFlag::not_valid);
        }
        // One lesson shown and one valid lesson hidden require the flag; if all the hidden ones
        // lie outside the selected weeks, it must be off.
        expect(cell.has(CellFlag::several) == hides_valid_lesson, room, period,
               "wrong flag for several lessons");
    }

    /// Only the counts: two lessons of an item at one period share a bit, which the first to leave
    /// takes along.
    void item_check(const ClassSubjectItem& item) {
        // Counted from nothing with `item_spread_add`, the same function that `items_recount`
        // uses, and likewise without the lessons outside the selected weeks.
        ItemSpread due;
        const LessonRecord* some_lesson = nullptr;
        for (const LessonRecord& lesson : model_.lessons)
            for (const ClassSubjectItemId id : lesson.items) {
                if (id != item.id || lesson.has(LessonFlag::not_valid))
                    continue;
                // The last lesson found lends its number to the finding. An item without a valid
                // lesson has none to name and is not compared.
                some_lesson = &lesson;
                for (const PositionEntry& position : lesson.placed())
                    item_spread_add(due, model_.periods, position.period,
                                    item.has(ItemFlag::spans_breaks));
            }
        const ItemSpread& held = item.spread;
        const auto same_count = [](const ItemSpread::Day& first, const ItemSpread::Day& second) {
            return first.count == second.count;
        };
        if (some_lesson)
            expect(held.day_set == due.day_set && held.week_periods == due.week_periods &&
                       held.afternoon_periods == due.afternoon_periods &&
                       held.by_number == due.by_number &&
                       std::equal(held.by_day.begin(), held.by_day.end(), due.by_day.begin(),
                                  same_count),
                   *some_lesson, "the spread of its subject is miscounted");
    }

    const Model& model_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> grids_recount(const Model& model) {
    return Recount(model).run();
}

}  // namespace kadro::engine
