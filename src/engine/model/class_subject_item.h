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

struct ClassSubjectItem : Flags<ItemFlag> {
    ClassSubjectItemId id;
    ClassId school_class;
    SubjectId subject;

    // Summed over the lessons.
    int periods = 0;
    int days = 0;  ///< that the lessons take
    int min_doubles = 0;
    int max_doubles = 0;
};

struct LessonRecord;
struct Model;

/// Adds the periods, days, double periods and options of `lesson` to the sums of `item`.
void class_subject_item_add_lesson(const Model& model, ClassSubjectItem& item,
                                   const LessonRecord& lesson);

}  // namespace kadro::engine
