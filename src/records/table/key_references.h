// The fields of the data file that name another element by its key. A renamed element takes its
// new key into every one of them, and a deleted one leaves none of them naming it.
#pragma once

#include <string_view>

#include "data_format/elements.h"
#include "data_format/lesson.h"
#include "data_format/placements.h"

namespace kadro::records {

/// What becomes of the field when the element that it names is deleted.
enum class OnDeletion {
    /// A line of a lesson: the lessons are seen to before the element may go.
    lessons_first,
    /// The record is a supervision, a qualification or a curriculum grid line, which goes with the
    /// element by a rule of its own.
    goes_with_it,
    /// The field is blanked, and the question before the deletion names whose.
    cleared,
};

struct KeyReference {
    ElementKind kind;  ///< of the element named
    std::string_view code;
    Field field;
    OnDeletion on_deletion = OnDeletion::cleared;
};

inline constexpr KeyReference key_references[] = {
    {ElementKind::room, class_head::code, class_head::room},
    {ElementKind::room, teacher_head::code, teacher_head::room},
    {ElementKind::room, subject_head::code, subject_head::room},
    {ElementKind::room, room_head::code, room_head::alternative},
    {ElementKind::room, lesson_line::code, lesson_line::room, OnDeletion::lessons_first},
    {ElementKind::room, lesson_line::code, lesson_line::home_room, OnDeletion::lessons_first},
    {ElementKind::room, placement_line::code, placement_line::room(0)},
    {ElementKind::room, placement_line::code, placement_line::room(1)},
    {ElementKind::room, placement_line::code, placement_line::room(2)},
    {ElementKind::room, two_slot_placement_line::code, two_slot_placement_line::first_room},
    {ElementKind::room, two_slot_placement_line::code, two_slot_placement_line::second_room},
    {ElementKind::subject, teacher_qualification::code, teacher_qualification::subject(0),
     OnDeletion::goes_with_it},
    {ElementKind::subject, teacher_qualification::code, teacher_qualification::subject(1),
     OnDeletion::goes_with_it},
    {ElementKind::subject, curriculum_line::code, curriculum_line::subject,
     OnDeletion::goes_with_it},
    {ElementKind::subject, lesson_line::code, lesson_line::subject, OnDeletion::lessons_first},
    {ElementKind::lesson_group, lesson_dates::code, lesson_dates::lesson_group},
    {ElementKind::zone, room_zones::code, room_zones::first_zone},
    {ElementKind::zone, room_zones::code, room_zones::second_zone},
    {ElementKind::school_class, class_reference::code, class_reference::model_class},
    {ElementKind::school_class, lesson_line::code, lesson_line::school_class,
     OnDeletion::lessons_first},
    {ElementKind::teacher, supervision_line::code, supervision_line::teacher(0),
     OnDeletion::goes_with_it},
    {ElementKind::teacher, supervision_line::code, supervision_line::teacher(1),
     OnDeletion::goes_with_it},
    {ElementKind::teacher, supervision_line::code, supervision_line::teacher(2),
     OnDeletion::goes_with_it},
    {ElementKind::teacher, lesson_line::code, lesson_line::teacher, OnDeletion::lessons_first},
    {ElementKind::department, class_limits::code, class_limits::department},
    {ElementKind::department, teacher_limits::code, teacher_limits::department},
    {ElementKind::department, teacher_personal::code, teacher_personal::second_department},
    {ElementKind::department, teacher_personal::code, teacher_personal::third_department},
    {ElementKind::department, room_data::code, room_data::department},
    {ElementKind::curriculum, class_pupils::code, class_pupils::curriculum},
};

}  // namespace kadro::records
