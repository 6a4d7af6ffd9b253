// The diagnoses of lessons and of the rooms that they are given.
#include <algorithm>

#include "data_format/text.h"
#include "engine/diagnosis/findings.h"
#include "engine/diagnosis/rules.h"
#include "engine/grid/room_cells.h"
#include "engine/model/queries.h"

namespace kadro::engine {
namespace {

/// The rule that hands each lesson of the selected weeks to `check`.
template <void (*check)(Findings&, const LessonRecord&)>
void lessons_find(Findings& findings) {
    for (const LessonRecord& lesson : findings.model.lessons)
        if (!lesson.has(LessonFlag::not_valid))
            check(findings, lesson);
}

// Words an item of a lesson, starting with its number in at least two digits: lesson 7 with the
// detail (2) reads 07(2). The position, where given, supplies the period to show and the star for
// a fixed one.
void lesson_add(Findings& findings, const LessonRecord& lesson, const std::string& detail,
                PositionEntry position = {}) {
    // A lesson without classes is shown in the timetable of its first teacher.
    const ElementRef shown_in = lesson.classes.empty() && !lesson.teachers.empty()
                                    ? ElementRef(lesson.teachers.front())
                                    : ElementRef(lesson.first_class());
    const std::string number = (lesson.number < 10 ? "0" : "") + std::to_string(lesson.number);
    findings.add({number + detail, position.fixed, shown_in, position.period, lesson.id});
}

std::string in_parentheses(int number) {
    return '(' + std::to_string(number) + ')';
}

/// A run that was told to stop early has left most lessons untried: only those it gave up count.
void unplaced_periods(Findings& findings, const LessonRecord& lesson) {
    // A stop percentage in the settings is what marks a run as one that may stop early.
    const bool stopped_early = !findings.model.store.header(optimisation_settings::code)
                                    .is_blank(optimisation_settings::stop_percentage);
    // The number in parentheses is how many periods are still to be placed.
    if (lesson.periods_to_place > 0 && (!stopped_early || lesson.has(LessonFlag::left_unplaced)))
        lesson_add(findings, lesson, in_parentheses(lesson.periods_to_place));
}

void teacher_missing(Findings& findings, const LessonRecord& lesson) {
    if (teacherless_lines_number(findings.model, lesson.id) > 0)
        lesson_add(findings, lesson, {});
}

void rooms_not_given(Findings& findings, const LessonRecord& lesson) {
    // A lesson that is not fully placed would fall short of its room periods for that reason
    // alone.
    if (lesson.periods_to_place > 0)
        return;
    // The shorter of the two lengths is the target: if four periods are asked for in the room but
    // the lesson has three, three are enough. Each slot that falls short gives an item of its own.
    for (const RoomSlot& slot : lesson.rooms)
        if (slot.placed < std::min(lesson.periods_in_room, lesson.periods)) {
            const RoomRecord& room = findings.model[slot.room];
            lesson_add(findings, lesson, '/' + room.key + in_parentheses(room.occupancy_level));
        }
}

bool lacks_room(const Model& model, const LessonRecord& lesson, PeriodIndex period) {
    // Slots are numbered from 1. One slot without a room settles the matter, and a lesson with no
    // slots lacks nothing.
    for (int slot = 1; slot <= lesson.slot_count(); ++slot)
        if (!lesson_room_find(model, lesson.id, period, slot))
            return true;
    return false;
}

void periods_without_room(Findings& findings, const LessonRecord& lesson) {
    const Model& model = findings.model;
    const std::string first_class = lesson.classes.empty() ? "" : model[lesson.first_class()].key;
    // A period that lacks two rooms still gives a single item.
    for (const PositionEntry& position : lesson.placed())
        if (lacks_room(model, lesson, position.period))
            lesson_add(findings, lesson,
                       '/' + first_class + findings.detail_text(Detail::period, position.period),
                       position);
}

// Looks from the room's side at the first period of a double: the lesson does not hold this room
// in the next period, although its class has the same lesson in both. The item therefore names the
// room that is left, not the one moved to.
bool double_changes_room(const Spot& spot) {
    const PeriodIndex next = spot.period.next;
    // The order of these tests matters. The cell must be known to be occupied before its lesson is
    // read, and the next period to exist before its cell is.
    if (spot.cell.empty() || next == no_period || spot.lesson().classes.empty() ||
        spot.element.cell(next).holds(spot.cell.lesson, spot.cell.slot()))
        return false;
    // The first class stands for all classes of the lesson.
    const ClassRecord& school_class = spot.model[spot.lesson().first_class()];
    return school_class.cell(spot.period.index).lesson == spot.cell.lesson &&
           school_class.cell(next).lesson == spot.cell.lesson;
}

// A capacity of 0 sets no limit. A room for 30 holds 30 pupils without an item, and 31 give one.
// The count is asked for the slot that has this room, as a lesson may fill several rooms.
bool room_too_small(const Spot& spot) {
    const int capacity = spot.model[spot.ref.as<RoomId>()].capacity;
    return capacity > 0 && !spot.cell.empty() &&
           lesson_student_count(spot.model, spot.lesson(), spot.cell.slot()) > capacity;
}

// With no capacity entered for any room, the test could find nothing and need not be offered.
bool any_capacity(const Model& model) {
    return model.any_room_capacity;
}

// Binds the rule to the table of rooms, which is what lets room_too_small read its element as a
// RoomId.
template <bool (*faulty)(const Spot&)>
constexpr auto room_cells = cells_find<&Model::rooms, faulty, Detail::period>;

namespace format = item_format;

// Neither entry names a weight, so both reach every threshold.
constexpr Diagnosis lesson_table[] = {
    {1103, 9350, format::lesson_unplaced, lessons_find<unplaced_periods>},
    {1104, 9369, format::lesson, lessons_find<teacher_missing>},
};

// Only 1605 stands without a weight and so shows at every threshold. The first two share one
// weight and pass or fail the threshold together.
constexpr Diagnosis room_table[] = {
    {1603, 9351, format::lesson_room, lessons_find<rooms_not_given>, weight_field::room_occupancy},
    {1604, 9368, format::lesson_period, lessons_find<periods_without_room>,
     weight_field::room_occupancy},
    {1605, 9405, format::room_period, room_cells<double_changes_room>},
    {1606, 9371, format::room_too_small, room_cells<room_too_small>, weight_field::room_capacities,
     any_capacity},
};

}  // namespace

std::span<const Diagnosis> lesson_diagnoses() {
    return lesson_table;
}

std::span<const Diagnosis> room_diagnoses() {
    return room_table;
}

}  // namespace kadro::engine
