/*
 * Adds one lesson's demands to the running totals of its subject in its class. Nothing is reset or
 * checked for repeats, so each lesson must be added just once.
 */
#include "engine/model/class_subject_item.h"

#include "engine/model/model.h"

#include <algorithm>

namespace kadro::engine {
namespace {

/// A block takes one day, and so does each double period.
int days_taken(const LessonRecord& lesson, int block_size) {
    // The block counts as one unit and each period outside it as another: 5 periods with a block
    // of 3 give 3 units.
    const int units = block_size == 0 ? lesson.periods : lesson.periods - block_size + 1;
    // A double joins two units, so half of them, rounded down, is the ceiling: 5 units with up to
    // 3 doubles take 5 - 2 = 3 days.
    return units - std::min(units >> 1, lesson.max_doubles);
}

}  // namespace

void class_subject_item_add_lesson(const Model& model, ClassSubjectItem& item,
                                   const LessonRecord& lesson) {
    const SubjectRecord& subject = model[item.subject];
    const int block_size = model.descriptor(lesson).block_size;
    item.periods += lesson.periods;
    item.days += days_taken(lesson, block_size);
    item.min_doubles += lesson.min_doubles;
    item.max_doubles += lesson.max_doubles;
    if (lesson.has(LessonFlag::spans_breaks) || subject.has(ElementFlag::spans_breaks))
        item.set(ItemFlag::spans_breaks);
    if (lesson.has(LessonFlag::twice_a_day) || subject.has(ElementFlag::twice_a_day))
        item.set(ItemFlag::twice_a_day);
    if (lesson.has(LessonFlag::many_doubles))
        item.set(ItemFlag::many_doubles);
    if (block_size != 0)
        item.set(ItemFlag::block_lesson);
}

}  // namespace kadro::engine
