// What the screens and the placing ask about a lesson or an element beyond its record.
#pragma once

#include "engine/model/ids.h"

#include <string>

namespace kadro::engine {

struct ElementRecord;
struct LessonRecord;
struct Model;

/// The pupils who need the room of a slot (from 1); 0 when that is not known or capacities are not
/// checked. Only looks: it leaves the lines without a teacher as they are.
int slot_pupils(const Model& model, const LessonRecord& lesson, int slot);

/// Empty texts stand for what is absent.
struct LessonGroupInfo {
    std::string key;
    std::string name;
    int unnamed_teachers = 0;  ///< lines whose teacher is still to be named
};

/// Also numbers those lines in the store: their teacher keys become "?-1", "?-2", ...
LessonGroupInfo lesson_group_info_get(Model& model, LessonId lesson);

/// Empty texts stand for what is absent.
struct ElementDepartments {
    std::string key;
    std::string name;
    std::string second_key;  ///< teachers only
    std::string third_key;   ///< teachers only
};

ElementDepartments element_departments_get(const Model& model, const ElementRecord& element);

}  // namespace kadro::engine
