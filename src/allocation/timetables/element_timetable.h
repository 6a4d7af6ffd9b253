// "Horário": the timetable windows that the lists and the supervision plan open.
// They take the key bar, and may move records.
#pragma once

#include "allocation/timetables/element_grid.h"
#include "framework/input/key.h"

namespace kadro::allocation {

inline constexpr int timetable_slot = 7;

/// The week of the class, teacher, room or lesson with this head; that of a lesson together with
/// those of its teachers, classes and rooms. Gives the key that ended it.
Key element_timetable_open(records::Workspace& workspace, int head);

enum class ViewMode { display, edit };

/// A teacher's week with his supervised breaks. Displayed, its window stays open.
void teacher_supervision_timetable_show(records::Workspace& workspace, std::string_view teacher,
                                        ViewMode mode);

}  // namespace kadro::allocation
