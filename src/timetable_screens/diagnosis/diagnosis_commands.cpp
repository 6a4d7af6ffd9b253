/*
 * Translates a command of the diagnosis menu into the entries of the engine's table it covers, and
 * a group into the message that heads its lists.
 */
#include "timetable_screens/diagnosis/diagnosis_commands.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int lessons = 9323;
constexpr int classes = 9324;
constexpr int teachers = 9325;
constexpr int subjects = 9326;
constexpr int rooms = 9404;
constexpr int changed_timetables = 9409;
}  // namespace msg

// A range of block starts, so every block from 1200 to 1400 counts.
bool is_of_teachers(int group) {
    return group >= command::teacher_group && group <= command::teacher_other_group;
}

// For example 1001 takes all but the changes, 1201 all teacher blocks, 1251 only the block of
// 1250, and 1310 only itself.
bool stands_for(int chosen, int id) {
    const int group = command::group_of(id);
    if (chosen == command::all_diagnoses)
        return group != command::change_group;
    // Must precede the general rule below, which would limit 1201 to its own block.
    if (chosen == command::all_of_group(command::teacher_group))
        return is_of_teachers(group);
    return chosen == id || chosen == command::all_of_group(group);
}

}  // namespace

std::vector<const engine::Diagnosis*> diagnoses_of(int diagnosis_command) {
    std::vector<const engine::Diagnosis*> found;
    for (const engine::Diagnosis& diagnosis : engine::diagnosis_table())
        if (stands_for(diagnosis_command, diagnosis.id))
            found.push_back(&diagnosis);
    return found;
}

int group_heading(int group) {
    switch (group) {
    case command::class_group: return msg::classes;
    case command::change_group: return msg::changed_timetables;
    case command::room_group: return msg::rooms;
    case command::subject_group: return msg::subjects;
    default: return is_of_teachers(group) ? msg::teachers : msg::lessons;
    }
}

}  // namespace kadro::timetable_screens
