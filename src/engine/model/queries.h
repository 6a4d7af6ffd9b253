// What the screens and the placing ask about a lesson or an element beyond its record.
#pragma once

#include "engine/model/ids.h"

#include <string>

namespace kadro::engine {

struct ElementRecord;
struct LessonRecord;
struct Model;

/// The pupils who need the room of a slot (from 1); 0 when that is not known or capacities are not
/// checked. Only looks, as the check of the rooms at a load does.
int slot_pupils(const Model& model, const LessonRecord& lesson, int slot);

/// The same, for placing the lesson in a room, pricing or planning its rooms and diagnosing them.
/// Unless the lesson's own count answers at once, the walk over its lines numbers those without a
/// teacher on the way (`teacherless_lines_number`).
int lesson_student_count(Model& model, const LessonRecord& lesson, int slot);

/// Writes "?-1", "?-2", ... into the teacher keys of the lesson's lines that name no teacher yet,
/// so that each of them can be told apart, as the planning lines of the lesson tell them. Their
/// count.
int teacherless_lines_number(Model& model, LessonId lesson);

/// Empty texts stand for what is absent.
struct LessonGroupInfo {
    std::string key;
    std::string name;
};

LessonGroupInfo lesson_group_info_get(const Model& model, LessonId lesson);

/// Empty texts stand for what is absent.
struct ElementDepartments {
    std::string key;
    std::string name;
    std::string second_key;  ///< teachers only
    std::string third_key;   ///< teachers only
};

ElementDepartments element_departments_get(const Model& model, const ElementRecord& element);

}  // namespace kadro::engine
