// One period of a class, teacher or room, with the marks that spare the cost terms a look at the
// rest of the day.
#pragma once

#include <cstdint>

#include "data_format/flags.h"
#include "engine/model/ids.h"

namespace kadro::engine {

/// Classes, teachers and rooms give some of the bits different meanings.
enum class CellFlag : std::uint8_t {
    several = 0x80,   ///< more lessons than the one shown, see `cell_lessons_collect`
    fixed = 0x01,     ///< the lesson must stay here
    blocked = fixed,  ///< of an empty cell: no lesson may come here
    changed = 0x08,   ///< differs from the timetable compared with

    // Classes and teachers.
    lunch_missing = 0x40,       ///< a lesson here leaves too short a lunch break
    lunch_too_long = 0x20,      ///< a lesson here shortens a lunch break that is too long
    main_subject_limit = 0x10,  ///< class: a main subject here passes the limit of the day
    rest_too_short = 0x10,      ///< teacher: too close to a lesson of another day
    gap = 0x04,                 ///< class: a lesson here stands apart from the others

    // Rooms.
    reserved = 0x40,      ///< counted on by the evaluation under way, see `room_cell_reserve`
    home_filled = 0x20,   ///< the room optimisation gave a home room for want of the planned one
    block_placed = 0x10,  ///< the room optimisation gave the room for a whole block
    wanted = 0x02,        ///< in the room optimisation, another lesson would like the room
};

/// What `TimetableCell::marks` holds for a class.
namespace class_mark {
inline constexpr std::uint8_t main_subject_run = 0x80;  ///< a main subject makes too long a run
inline constexpr std::uint8_t free_margin = 0x40;       ///< beyond a marginal or optional subject
/// The gap or edge mark does not hold for a double period.
inline constexpr std::uint8_t double_continuation = 0x20;
inline constexpr std::uint8_t double_first = 0x10;   ///< first period of a double period
inline constexpr std::uint8_t double_second = 0x08;  ///< its second period
inline constexpr std::uint8_t edge = 0x02;  ///< between the first and last lesson of the half-day
inline constexpr std::uint8_t used = 0x01;  ///< held a lesson at some time
inline constexpr std::uint8_t in_double = double_first | double_second;
}  // namespace class_mark

/// What `TimetableCell::marks` holds for a teacher.
namespace teacher_mark {
inline constexpr std::uint8_t run_code = 0xC0;
inline constexpr int run_code_shift = 6;
inline constexpr std::uint8_t used = 0x10;  ///< held a lesson at some time
inline constexpr std::uint8_t edge_length = 0x0F;
}  // namespace teacher_mark

struct TimetableCell {
    LessonId lesson{};  ///< the one shown
    Flags<CellFlag> flags{};
    std::uint8_t marks = 0;  ///< `class_mark`s, `teacher_mark`s, or a room's slot number

    bool empty() const { return !lesson; }
    bool has(CellFlag flag) const { return flags.has(flag); }
    bool has_mark(std::uint8_t any_of) const { return (marks & any_of) != 0; }
    /// Empty and not blocked.
    bool open() const { return empty() && !has(CellFlag::blocked); }
    /// Fixed, blocked or shared: no exchange may touch it.
    bool pinned() const { return flags.has_any({CellFlag::several, CellFlag::fixed}); }

    /// Teacher: by how many periods the half-day grows or shrinks with a lesson here; 0 inside it.
    int edge_length() const { return marks & teacher_mark::edge_length; }
    /// Teacher: by how much, 0 to 3, a lesson here passes the maximum of consecutive periods.
    int run_code() const { return marks >> teacher_mark::run_code_shift; }
    /// Room: which of the lesson's room slots uses it, from 1.
    int slot() const { return marks; }
    /// Room: it shows that slot of that lesson.
    bool holds(LessonId id, int slot_number) const { return lesson == id && slot() == slot_number; }

    friend bool operator==(const TimetableCell&, const TimetableCell&) = default;
};

/// A lesson that has a room at a period although the room's cell does not show it.
struct HiddenRoomUse {
    LessonId lesson;
    PeriodIndex period = no_period;
    int slot = 0;
    Flags<CellFlag> flags{};  ///< how the room optimisation gave it the room

    friend bool operator==(const HiddenRoomUse&, const HiddenRoomUse&) = default;
};

/// How much the lessons still to be placed need one period of an element.
struct Occupancy {
    std::uint8_t demand = 0;    ///< lessons that could use it, at most 7
    std::uint8_t level = 0;     ///< further pressure, 0 to 3
    bool welcome = false;       ///< some lesson could use it without going against a request
    bool tight = false;         ///< so could a lesson with fewer than two periods to spare
    bool second_tight = false;  ///< and a second one, or one with just two to spare

    static constexpr int level_pressure = 20;
    static constexpr int second_tight_pressure = 40;
    static constexpr int tight_pressure = 60;
    /// A period that few lessons can use is a bargain: this, shared among them, comes off.
    static constexpr int bargain = 15;

    int pressure() const {
        return level_pressure * level + (second_tight ? second_tight_pressure : 0) +
               (tight ? tight_pressure : 0);
    }
};

}  // namespace kadro::engine
