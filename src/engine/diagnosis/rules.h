// The groups of the diagnosis table. Each stands in one file with the rules that it names.
#pragma once

#include <span>

#include "engine/diagnosis/diagnosis.h"
#include "engine/model/element_record.h"

namespace kadro::engine {

std::span<const Diagnosis> lesson_diagnoses();
std::span<const Diagnosis> class_diagnoses();
std::span<const Diagnosis> teacher_diagnoses();
std::span<const Diagnosis> room_diagnoses();
std::span<const Diagnosis> subject_diagnoses();
/// They read the marks that `timetable_compare` has left.
std::span<const Diagnosis> change_diagnoses();

bool any_subject_with(const Model& model, ElementFlag option);

/// The messages that say how to read the items of a list.
namespace item_format {
inline constexpr int teacher_excess = 9310;
inline constexpr int lesson_room = 9352;
inline constexpr int subject_day = 9353;
inline constexpr int subject = 9354;
inline constexpr int class_period = 9355;
inline constexpr int class_day = 9356;
inline constexpr int teacher_day = 9357;
inline constexpr int teacher_period = 9358;
inline constexpr int too_many_gaps = 9359;
inline constexpr int lesson_unplaced = 9360;
inline constexpr int lesson_period = 9361;
inline constexpr int too_few_gaps = 9365;
inline constexpr int room_too_small = 9366;
inline constexpr int lesson = 9370;
inline constexpr int room_period = 9407;
inline constexpr int changed_room = 9408;
inline constexpr int changed_class = 9411;
inline constexpr int collision = 9414;
inline constexpr int changed_teacher = 9421;
}  // namespace item_format

}  // namespace kadro::engine
