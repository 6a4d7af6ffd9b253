// Placing a lesson's periods by hand, in the records. Each may move the records of later lessons.
#pragma once

#include "allocation/timetables/element_grid.h"

namespace kadro::allocation {

enum class PlaceResult { placed, placed_without_room, all_placed, occupied, teacher_busy };

/// Where the lesson's teachers and classes are free, in the first free room of each line's chain of
/// alternatives. With `shared`, the classes may have other lessons then, and all of these are
/// marked as allowed to collide.
PlaceResult lesson_place(records::Workspace& workspace, int lesson, WeekTime time, bool shared);

/// The other lessons of its classes at that time lose their collision marks.
void lesson_unplace(records::Workspace& workspace, int lesson, WeekTime time);

/// For a line, and the lines that share its room, in a period in which the lesson is placed. False
/// when it is not, or the line is one without a room.
bool placement_room_set(records::RecordTable& data, int line, WeekTime time, std::string_view room);

/// Unplaces every lesson of a class or a teacher.
void element_timetable_clear(records::RecordTable& data, const Element& element);

/// The teachers and then the classes of a lesson, without those still to be named.
std::vector<Element> lesson_attendees(const records::RecordTable& data, int lesson);

}  // namespace kadro::allocation
