/*
 * Turns a typed reference into its record, and a typed key or number into an id. The lookups are
 * layered: `element` handles subjects, groups and departments and leaves the rest to
 * `grid_element`. `element_search` walks the ids up to `count` and reads each key through
 * `element`.
 */
#include "engine/model/model.h"

#include <utility>

#include "data_format/letters.h"
#include "data_format/text.h"

namespace kadro::engine {

const GridElement* Model::grid_element(ElementRef ref) const {
    if (const auto id = ref.as<ClassId>())
        return &classes[id];
    if (const auto id = ref.as<TeacherId>())
        return &teachers[id];
    if (const auto id = ref.as<RoomId>())
        return &rooms[id];
    return nullptr;
}

const ElementRecord* Model::element(ElementRef ref) const {
    if (const auto id = ref.as<SubjectId>())
        return &subjects[id];
    if (const auto id = ref.as<GroupId>())
        return &groups[id];
    if (const auto id = ref.as<DepartmentId>())
        return &departments[id];
    return grid_element(ref);
}

GridElement* Model::grid_element(ElementRef ref) {
    // `as_const` selects the const overload; without it the function would call itself without
    // end.
    return const_cast<GridElement*>(std::as_const(*this).grid_element(ref));
}

ElementRecord* Model::element(ElementRef ref) {
    return const_cast<ElementRecord*>(std::as_const(*this).element(ref));
}

int Model::count(ElementKind kind) const {
    switch (kind) {
    case ElementKind::lesson: return lessons.last().value;
    case ElementKind::school_class: return classes.last().value;
    case ElementKind::teacher: return teachers.last().value;
    case ElementKind::room: return rooms.last().value;
    case ElementKind::subject: return subjects.last().value;
    case ElementKind::lesson_group: return groups.last().value;
    case ElementKind::department: return departments.last().value;
    default: return 0;
    }
}

ElementMatch element_search(const Model& model, ElementKind kind, std::string_view key) {
    key = trimmed_right(key);
    // Lessons must be turned away here: `count` covers them, but `element` gives null for them,
    // which the search below would dereference.
    if (key.empty() || kind == ElementKind::lesson)
        return {};
    const auto first_where = [&](const auto& matches) {
        const int count = model.count(kind);
        for (int id = 1; id <= count; ++id)
            if (const ElementRef ref(kind, static_cast<std::uint16_t>(id));
                matches(model.element(ref)->key))
                return ref;
        return ElementRef{};
    };
    // The whole table is tried exactly before letter case is ignored. With "ab" as id 1 and "AB"
    // as id 2, the key "AB" gives id 2, not 1.
    if (const ElementRef found =
            first_where([&](const std::string& other) { return other == key; }))
        return {found, true};
    // `exact` is false for a miss as well, so a caller must test `element` first.
    const std::string upper = text_upper(key);
    return {first_where([&](const std::string& other) { return text_upper(other) == upper; }),
            false};
}

LessonId lesson_search(const Model& model, int number) {
    for (const LessonRecord& lesson : model.lessons)
        if (lesson.number == number)
            return lesson.id;
    return {};
}

}  // namespace kadro::engine
