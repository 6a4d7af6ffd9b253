// The commands of the diagnosis menu.
//
// They come in blocks of fifty, one for each group. A block's first command opens the list of the
// group, the second runs all its diagnoses, and each further one is the id of a diagnosis.
#pragma once

#include <vector>

#include "engine/diagnosis/diagnosis.h"

namespace kadro::command {

inline constexpr int first_diagnosis = 1001;
inline constexpr int last_diagnosis = 1999;
inline constexpr int all_diagnoses = 1001;

inline constexpr int lesson_group = 1100;
inline constexpr int class_group = 1150;
inline constexpr int teacher_group = 1200;  ///< takes in the next three
inline constexpr int teacher_request_group = 1250;
inline constexpr int teacher_gap_group = 1300;
inline constexpr int teacher_other_group = 1400;
inline constexpr int change_group = 1500;
inline constexpr int room_group = 1600;
inline constexpr int subject_group = 1650;

inline constexpr int free_day_statistics = 1440;
inline constexpr int global_teachers = 1441;
inline constexpr int lunch_statistics = 1452;
inline constexpr int global_classes = 1453;
inline constexpr int changed_classes = 1503;

constexpr int group_of(int diagnosis_command) {
    constexpr int block_size = 50;
    return diagnosis_command - diagnosis_command % block_size;
}

constexpr int all_of_group(int group) {
    return group + 1;
}

constexpr bool runs_whole_group(int diagnosis_command) {
    return diagnosis_command == all_of_group(group_of(diagnosis_command));
}

}  // namespace kadro::command

namespace kadro::timetable_screens {

/// The diagnoses that a command stands for, in the order of the table; available or not.
std::vector<const engine::Diagnosis*> diagnoses_of(int diagnosis_command);

/// The message that heads the lists of a group.
int group_heading(int group);

}  // namespace kadro::timetable_screens
