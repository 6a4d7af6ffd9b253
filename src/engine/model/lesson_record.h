// A lesson as the engine holds it: who meets how often, and where it stands.
#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "data_format/flags.h"
#include "engine/model/ids.h"
#include "engine/model/symbol_code.h"
#include "engine/model/time_grid.h"
#include "engine/model/time_request.h"
#include "engine/model/week_context.h"

namespace kadro::engine {

enum class LessonFlag : std::uint64_t {
    // Option letters; some also come from the lesson's subjects, group or other elements.
    left_unplaced =
        1ULL << 0,  ///< A or a; also set for a lesson that a run or the user left unplaced
    soft_requests = 1ULL << 1,  ///< B: its requests only guide the first placement
    many_doubles = 1ULL << 2,   ///< C: as many double periods as possible
    option_d = 1ULL << 3,
    spans_breaks = 1ULL << 4,      ///< E: its double periods may span a break
    optional_subject = 1ULL << 5,  ///< F
    not_at_margin = 1ULL << 6,     ///< G
    ignored = 1ULL << 7,           ///< I
    keep_room = 1ULL << 8,         ///< K: no alternative room
    marginal_subject = 1ULL << 9,  ///< R
    option_s = 1ULL << 10,
    option_v = 1ULL << 11,
    fixed = 1ULL << 12,              ///< X: stays where it is stored
    keep_free_margins = 1ULL << 13,  ///< a class or teacher has option Y
    ignores_wanted = 1ULL << 14,     ///< Z: its +3 requests count for nothing
    early_in_week = 1ULL << 15,      ///< 1
    twice_a_day = 1ULL << 16,        ///< 2
    mid_week = 1ULL << 17,           ///< 5
    late_in_week = 1ULL << 18,       ///< 9
    main_subject = 1ULL << 19,       ///< a subject has option H

    // Found by the load.
    sequence_start = 1ULL << 20,       ///< first lesson of a compulsory succession
    sequence_member = 1ULL << 21,      ///< a following one
    immovable = 1ULL << 22,            ///< in a compulsory succession, or restored whole and fixed
    has_unnamed_element = 1ULL << 23,  ///< one of its keys begins with '?'
    in_lesson_group = 1ULL << 24,
    has_stored_fixed = 1ULL << 25,   ///< a stored position is marked as fixed
    may_overlap = 1ULL << 26,        ///< a stored position is marked as sharing its classes' cells
    has_wanted_period = 1ULL << 27,  ///< a +3 request
    no_pupil_count = 1ULL << 28,
    dated = 1ULL << 29,     ///< not valid for the whole school year
    periodic = 1ULL << 30,  ///< not valid in every week type

    // Found by the restore of the stored timetable.
    fully_fixed = 1ULL << 31,  ///< all its periods were placed fixed
    partly_fixed = 1ULL << 32,
    morning_only = 1ULL << 33,  ///< all its admissible periods lie in the morning
    first_of_its_classes =
        1ULL << 34,                    ///< no earlier movable lesson has the same classes and weeks
    week_representative = 1ULL << 35,  ///< the first lesson with its week set

    // Against the selected weeks; kept by the grids.
    valid_in_all_weeks = 1ULL << 36,  ///< its weeks are exactly the selected ones
    /// Only some of its weeks are selected: the grids do not show all that it could collide with.
    valid_in_some_weeks = 1ULL << 37,
    not_valid = 1ULL << 38,
    became_valid = 1ULL << 39,
    became_not_valid = 1ULL << 40,
    shares_cell = 1ULL << 41,
    skipped_as_representative = 1ULL << 42,

    // Kept by the optimiser and the screens.
    difficult = 1ULL << 43,
    given_up = 1ULL << 56,        ///< no candidate of the placement rounds any more
    exchanged = 1ULL << 57,       ///< its classes have had an exchange in this sweep
    in_class_group = 1ULL << 58,  ///< a class of it belongs to a letter group
    displaced_room = 1ULL << 44,
    class_in_range = 1ULL << 45,    ///< of an optimisation request
    subject_in_range = 1ULL << 46,  ///< of an optimisation request
    class_in_exchange_range =
        1ULL << 47,  ///< set for every lesson until an optimisation request narrows it
};

/// One period of a lesson. The placed entries of a list stand first, in week order.
struct PositionEntry {
    PeriodIndex period = no_period;
    bool fixed = false;
    bool shared = false;  ///< shares a cell with another lesson
};

/// A period at which the data file holds the lesson.
struct StoredPosition {
    PeriodIndex period = no_period;
    bool fixed = false;
};

/// One of the rooms that a lesson needs at a time. Slots are numbered from 1.
struct RoomSlot {
    RoomId room;       ///< the first of its chain of alternatives
    RoomId home_room;  ///< reserved for the class or teacher
    int placed = 0;    ///< periods of the lesson that have a room in this slot
    int pupils = 0;    ///< as the slot's line states them; 0 = not stated
};

/// What lessons with the same rules and validity share.
struct LessonDescriptor {
    DescriptorId id;
    int block_size = 0;   ///< 0, or the number of consecutive periods
    SymbolCode building;  ///< the travel code of its first room that has one
    SymbolCode class_succession;
    SymbolCode teacher_succession;
    int priority = 5;           ///< 1 high to 9 low
    char collision_symbol = 0;  ///< 0 none; different letters and equal digits may share a class
    int pupils = 0;             ///< at most 255; see `slot_pupils`
    WeekContext weeks;

    friend bool operator==(const LessonDescriptor&, const LessonDescriptor&) = default;
};

struct LessonRecord : Flags<LessonFlag> {
    LessonId id;
    int number = 0;
    RecordIndex record = no_record;  ///< its head record in the store
    char colour = ' ';
    int periods = 0;          ///< a week
    int periods_in_room = 0;  ///< of them in each of its rooms
    int periods_to_place = 0;
    int min_doubles = 0;
    int max_doubles = 0;
    int numbered_group = 0;  ///< 1 to 15: lessons from one option 1 to the next
    GroupId group;
    DescriptorId descriptor;

    std::vector<ClassId> classes;  ///< ascending
    std::vector<TeacherId> teachers;
    std::vector<SubjectId> subjects;
    std::vector<RoomSlot> rooms;
    std::vector<ClassSubjectItemId> items;

    TimeRequestRow requests;
    /// The days on whose mornings, and afternoons, a class or teacher keeps its stored timetable.
    /// The restore clears `morning_days`; the optimiser then keeps its stored priority there.
    DayMask morning_days = 0;
    DayMask afternoon_days = 0;

    std::vector<PositionEntry> positions;          ///< max(1, periods) entries
    std::vector<StoredPosition> stored_positions;  ///< in week order, as loaded

    /// The entries of `positions` that hold a period.
    std::span<PositionEntry> placed() { return std::span(positions).first(placed_count()); }
    std::span<const PositionEntry> placed() const {
        return std::span(positions).first(placed_count());
    }
    std::size_t placed_count() const {
        std::size_t count = 0;
        while (count < positions.size() && positions[count].period != no_period)
            ++count;
        return count;
    }
    /// Null when the lesson does not stand at `period`.
    const PositionEntry* position_at(PeriodIndex period) const {
        for (const PositionEntry& position : positions)
            if (position.period == period)
                return &position;
        return nullptr;
    }
    PositionEntry* position_at(PeriodIndex period) {
        return const_cast<PositionEntry*>(std::as_const(*this).position_at(period));
    }

    /// None for a lesson without classes.
    ClassId first_class() const { return classes.empty() ? ClassId{} : classes.front(); }

    /// How hard the optimiser first found the lesson to place, 0 to `max_stored_priority`.
    int stored_priority() const { return morning_days; }
    void priority_store(int priority) {
        morning_days = static_cast<DayMask>(std::min(priority, max_stored_priority));
    }
    static constexpr int max_stored_priority = 255;

    int slot_count() const { return static_cast<int>(rooms.size()); }
    RoomSlot& slot(int slot_number) { return rooms[static_cast<std::size_t>(slot_number - 1)]; }
    const RoomSlot& slot(int slot_number) const {
        return rooms[static_cast<std::size_t>(slot_number - 1)];
    }
};

/// Hands `visit` the id of each of the lesson's classes, teachers, subjects and rooms, in this
/// order.
template <class Visit>
void for_each_element(const LessonRecord& lesson, Visit visit) {
    for (const ClassId school_class : lesson.classes)
        visit(school_class);
    for (const TeacherId teacher : lesson.teachers)
        visit(teacher);
    for (const SubjectId subject : lesson.subjects)
        visit(subject);
    for (const RoomSlot& slot : lesson.rooms)
        visit(slot.room);
}

}  // namespace kadro::engine
