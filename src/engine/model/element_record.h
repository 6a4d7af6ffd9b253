// Classes, teachers, rooms, subjects, lesson groups and departments as the engine holds them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data_format/flags.h"
#include "data_format/week_days.h"
#include "engine/model/class_group_item.h"
#include "engine/model/ids.h"
#include "engine/model/symbol_code.h"
#include "engine/model/time_grid.h"
#include "engine/model/time_request.h"
#include "engine/model/timetable_cell.h"
#include "engine/model/week_context.h"

namespace kadro::engine {

/// What a blank or 9 in a maximum stands for.
inline constexpr int no_limit = 99;
/// Numbers of pupils and room capacities are cut off here.
inline constexpr int max_pupils = 255;

enum class ElementFlag : std::uint64_t {
    // Option letters of every kind.
    ignored = 1ULL << 0,      ///< I: its lessons are left out of the model
    fixed = 1ULL << 1,        ///< X: its lessons stay where they are stored
    no_warnings = 1ULL << 2,  ///< N
    // Option letters of classes and teachers.
    one_half_day = 1ULL << 3,     ///< H: lessons in only one half of each day
    day_is_one_part = 1ULL << 4,  ///< M: morning and afternoon count as one
    keep_free_margins =
        1ULL << 5,               ///< Y: the margins that the stored timetable leaves free stay free
    class_option_f = 1ULL << 6,  ///< a day with lessons frees its neighbours
    class_option_p = 1ULL << 7,
    teacher_option_a = 1ULL << 8,
    teacher_option_b = 1ULL << 9,
    teacher_option_c = 1ULL << 10,
    teacher_option_d = 1ULL << 11,
    // Option letters of subjects.
    main_subject = 1ULL << 12,      ///< H
    marginal_subject = 1ULL << 13,  ///< R
    optional_subject = 1ULL << 14,  ///< F
    not_at_margin = 1ULL << 15,     ///< G
    spans_breaks = 1ULL << 16,      ///< E: its double periods may span a break
    twice_a_day = 1ULL << 17,       ///< 2
    subject_option_a = 1ULL << 18,
    subject_option_d = 1ULL << 19,

    // Found by the load.
    chain_head =
        1ULL << 20,  ///< its name begins with '=' and differs from that of the element before it
    chain_continuation =
        1ULL << 21,  ///< its name begins with '=' and equals that of the element before it
    after_separator = 1ULL << 22,  ///< a separator stands directly in front of it in the file
    room_plus_mark = 1ULL << 23,   ///< a room with '+' for its travel symbol
    has_doubles = 1ULL << 24,      ///< first class of a lesson that asks for double periods
    has_dated_lessons = 1ULL << 25,
    has_outlying_lessons = 1ULL << 26,  ///< some lesson has a building code
    has_home_lessons = 1ULL << 27,      ///< some lesson has none
    has_succession = 1ULL << 28,        ///< some lesson has a class succession code
    has_days_off = 1ULL << 29,          ///< a lesson group with days without lessons

    // Kept by the grids and the optimiser.
    has_afternoon_lessons = 1ULL << 30,
    has_shared_cells = 1ULL << 31,
    exchange_difficult = 1ULL << 32,
    not_demanded = 1ULL << 33,  ///< a room that no lesson asked for at the first occupancy build
    room_marked = 1ULL << 34,   ///< a room with marked cells, see `room_marks_reset`
    requests_settled = 1ULL << 35,
    range_settled = 1ULL << 36,
    range_had_free_days = 1ULL << 37,

    // Kept by the screens.
    changed_by_comparison = 1ULL << 38,
    print_mark = 1ULL << 39,
    listed = 1ULL << 40,
};

/// What elements of all kinds have.
struct ElementRecord : Flags<ElementFlag> {
    ElementKind kind{};
    std::string key;                 ///< without trailing blanks
    std::string name;                ///< without trailing blanks
    RecordIndex record = no_record;  ///< its head record in the store
    char colour = ' ';
    RoomId room;                    ///< its own room; for a room the alternative room
    TimeRequestRow requests;        ///< empty for groups and departments
    std::vector<LessonId> lessons;  ///< those that name it, in list order; empty for departments
};

/// An element with a timetable: a class, a teacher or a room.
struct GridElement : ElementRecord {
    int total_periods = 0;   ///< of its lessons, a week
    int placed_periods = 0;  ///< new placements; at most 127
    int difficulty = 0;      ///< 0 to 255

    std::vector<TimetableCell> cells;  ///< by `PeriodIndex`
    std::vector<Occupancy> occupancy;  ///< by `PeriodIndex`, see `occupancy_tables_build`
    int demand_slack = 0;              ///< periods in demand, less the periods still to place

    TimetableCell& cell(PeriodIndex period) { return cells[static_cast<std::size_t>(period)]; }
    const TimetableCell& cell(PeriodIndex period) const {
        return cells[static_cast<std::size_t>(period)];
    }
    Request request_at(PeriodIndex period) const {
        return requests[static_cast<std::size_t>(period)];
    }
};

/// The requests of one day of a class or teacher.
struct DayBlock {
    Request whole_day = 0;
    Request morning = 0;
    Request afternoon = 0;
    /// Low four bits the morning part, high four bits the afternoon part.
    std::uint8_t busy_counts = 0;

    Request& half(bool is_morning) { return is_morning ? morning : afternoon; }
    Request half(bool is_morning) const { return is_morning ? morning : afternoon; }
    /// What holds for that half of the day, the whole day's request included.
    Request in_force(bool is_morning) const { return whole_day | half(is_morning); }
    int morning_count() const { return busy_counts & 0x0F; }
    int afternoon_count() const { return busy_counts >> 4; }
    int half_count(bool is_morning) const {
        return is_morning ? morning_count() : afternoon_count();
    }
    int lesson_count() const { return morning_count() + afternoon_count(); }
};

/// On `days` days, no matter which, the periods `first` to `last` of the day must stay free.
struct RangeRequest {
    int first = 1;
    int last = 1;
    int days = 0;
};

/// What classes and teachers have in common: people, whose days are to be well shaped.
struct Attendee : GridElement {
    int min_periods_per_day = 0;
    int max_periods_per_day = no_limit;
    int min_lunch_periods = 0;
    int max_lunch_periods = 0;
    int afternoon_periods_owed = 0;

    std::array<DayBlock, max_week_days> days{};  ///< by `PeriodEntry::day_index`
    /// Requests without a fixed day, each 0 to 15. Counter 3 × part + weight: the parts are whole
    /// day, morning, afternoon, either half; the weights -1, -2, -3.
    std::array<std::uint8_t, 12> open_requests{};
    RangeRequest range_request;

    /// Every lesson that has shared a cell or left the grid for being out of the selected weeks.
    std::vector<LessonId> shared_lessons;
    int change_count = 0;       ///< cells written so far
    int free_demand_slack = 0;  ///< like `demand_slack`, without the unwanted periods

    DayBlock& day_of(const PeriodEntry& period) {
        return days[static_cast<std::size_t>(period.day_index)];
    }
    const DayBlock& day_of(const PeriodEntry& period) const {
        return days[static_cast<std::size_t>(period.day_index)];
    }
};

struct ClassRecord : Attendee {
    ClassId id;
    int pupils = 0;  ///< at most 255
    int max_consecutive_main_subjects = 0;
    int max_main_subjects_per_day = 0;
    int morning_lessons = 0;
    int afternoon_lessons = 0;
    int group_code = 0;  ///< class group: 0 none, a digit's value 1 to 9, or the letter itself
    ClassGroupId class_group;
};

struct TeacherRecord : Attendee {
    TeacherId id;
    int max_consecutive_periods = 0;
    int min_gaps = 0;              ///< a week
    int max_gaps = 0;              ///< a week
    int rest_periods = 0;          ///< to stay free between the lessons of two days
    int gaps = 0;                  ///< a week, as the timetable stands
    int last_morning_lessons = 0;  ///< days with a lesson in the last morning period
};

struct RoomRecord : GridElement {
    RoomId id;
    int capacity = 0;  ///< at most 255; 0 = not known
    SymbolCode travel_code;
    int occupancy_level = 0;  ///< 0 unimportant to 4 very important
    int occupancy_weight = 0;
    std::vector<HiddenRoomUse> hidden_uses;  ///< in week order

    /// A lesson cannot do without the room.
    bool indispensable() const { return occupancy_level >= 4; }
};

struct SubjectRecord : ElementRecord {
    SubjectId id;
    int min_afternoon_periods = 0;
    int max_afternoon_periods = no_limit;
    SymbolCode class_succession;
    SymbolCode teacher_succession;
};

struct GroupRecord : ElementRecord {
    GroupId id;
    char group_kind = ' ';
    WeekContext weeks;
};

struct DepartmentRecord : ElementRecord {
    DepartmentId id;
};

}  // namespace kadro::engine
