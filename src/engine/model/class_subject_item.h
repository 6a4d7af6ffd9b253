// What all lessons of one subject in one class ask for, and how they are spread so far.
#pragma once

#include <array>

#include "data_format/flags.h"
#include "engine/model/ids.h"
#include "engine/model/time_grid.h"

namespace kadro::engine {

enum class ItemFlag : std::uint8_t {
    spans_breaks = 1 << 0,  ///< option E of a lesson or of the subject
    many_doubles = 1 << 1,  ///< a lesson has option C
    twice_a_day = 1 << 2,   ///< option 2 of a lesson or of the subject
    block_lesson = 1 << 3,
    movable = 1 << 4,  ///< some lesson was not restored fully fixed
    recount = 1 << 5,  ///< used while the grids are rebuilt
};

/// Where the periods of a subject lie in the week of a class.
struct ItemSpread {
    static constexpr int max_periods_per_day = 24;

    struct Day {
        PeriodMask periods = 0;
        std::uint8_t count = 0;
        bool is_double = false;  ///< its two periods make a double period

        friend bool operator==(const Day&, const Day&) = default;
    };

    DayMask day_set = 0;
    PeriodMask week_periods = 0;  ///< the periods of the day that are used on some day
    int afternoon_periods = 0;
    int doubles = 0;
    std::array<Day, max_week_days> by_day{};                        ///< by `PeriodEntry::day_index`
    std::array<std::uint8_t, max_periods_per_day + 1> by_number{};  ///< by the number in the day

    const Day& day_of(const PeriodEntry& period) const {
        return by_day[static_cast<std::size_t>(period.day_index)];
    }

    friend bool operator==(const ItemSpread&, const ItemSpread&) = default;
};

struct ClassSubjectItem : Flags<ItemFlag> {
    ClassSubjectItemId id;
    ClassId school_class;
    SubjectId subject;

    // Summed over the lessons.
    int periods = 0;
    int days = 0;  ///< that the lessons take
    int min_doubles = 0;
    int max_doubles = 0;

    ItemSpread spread;  ///< kept by the placing

    /// Its options let it come more than once a day, double periods beyond its maximum included.
    bool repeats_in_a_day() const {
        return has_any({ItemFlag::many_doubles, ItemFlag::twice_a_day});
    }
};

struct LessonRecord;
struct Model;

/// Adds the periods, days, double periods and options of `lesson` to the sums of `item`.
void class_subject_item_add_lesson(const Model& model, ClassSubjectItem& item,
                                   const LessonRecord& lesson);

}  // namespace kadro::engine
