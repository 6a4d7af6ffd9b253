/*
 * Answers questions whose data lie partly in the model's tables and partly in the stored records
 * of a lesson or element. Pupil counts come from a chain of sources, of which the first positive
 * one wins. `lesson_student_count` gives the same number as `slot_pupils` but may write to the
 * store on the way, hence its non-const model.
 */
#include "engine/model/queries.h"

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "engine/model/model.h"

namespace kadro::engine {
namespace {

std::string text_of(const DataRecord& record, Field field) {
    return std::string(trimmed_right(record.text(field)));
}

}  // namespace

int slot_pupils(const Model& model, const LessonRecord& lesson, int slot) {
    if (!model.settings.check_room_capacities || lesson.has(LessonFlag::no_pupil_count))
        return 0;
    if (const int pupils = model.descriptor(lesson).pupils; pupils > 0)
        return pupils;
    if (const int pupils = lesson.slot(slot).pupils; pupils > 0)
        return pupils;
    // The class's own headcount serves only when one class meets in one room; with several rooms
    // nothing here tells how its pupils are divided, so the answer is 0.
    return lesson.classes.size() == 1 && lesson.rooms.size() == 1
               ? model[lesson.classes.front()].pupils
               : 0;
}

int lesson_student_count(Model& model, const LessonRecord& lesson, int slot) {
    // The numbering does not depend on `check_room_capacities`: the lines are rewritten even when
    // the result is then 0.
    if (!lesson.has(LessonFlag::no_pupil_count) && model.descriptor(lesson).pupils == 0)
        teacherless_lines_number(model, lesson.id);
    return slot_pupils(model, lesson, slot);
}

int teacherless_lines_number(Model& model, LessonId lesson) {
    int count = 0;
    // Keys already numbered begin with '?' too and are written again from 1, so a repeated call
    // gives the same keys. Lines with "?", a named teacher and "?" end as "?-1", unchanged and
    // "?-2", and 2 is returned.
    for (DataRecord& line : model.store.group(model[lesson].record))
        if (line.is(lesson_line::code) && line.character(lesson_line::teacher) == '?')
            line.set(lesson_line::teacher, "?-" + std::to_string(++count));
    return count;
}

LessonGroupInfo lesson_group_info_get(const Model& model, LessonId lesson) {
    if (!lesson)
        return {};
    LessonGroupInfo info;
    info.key = text_of(record_in(model.store.group(model[lesson].record), lesson_dates::code),
                       lesson_dates::lesson_group);
    // The key is read from the record, the name from the group table, so a lesson without a group
    // id can still show a key.
    if (const GroupId group = model[lesson].group)
        info.name = model.groups[group].name;
    return info;
}

ElementDepartments element_departments_get(const Model& model, const ElementRecord& element) {
    const ConstRecordGroup entity = model.store.group(element.record);
    const DataRecord& personal = record_in(entity, teacher_personal::code);
    ElementDepartments departments;
    // Classes, teachers and rooms name their department in the same columns.
    departments.key = text_of(record_in(entity, std::string{letter_of(element.kind), '1'}),
                              class_limits::department);
    departments.second_key = text_of(personal, teacher_personal::second_department);
    departments.third_key = text_of(personal, teacher_personal::third_department);
    // The search ignores letter case if need be, but the key stays as the record spells it. An
    // absent or unknown department leaves the name empty.
    if (const ElementRef found =
            element_search(model, ElementKind::department, departments.key).element)
        departments.name = model.element(found)->name;
    return departments;
}

}  // namespace kadro::engine
