// How the room of a class, teacher or subject follows it into the lesson lines.
#pragma once

#include <string_view>

#include "records/table/record_table.h"

namespace kadro::records {

class Workspace;

/// Gives a line with a teacher the room of its class, teacher or subject, unless it has one.
void lesson_line_room_default(const RecordTable& data, DataRecord& line, ElementKind kind);

/// After an element of that kind was entered. Only a line with a teacher takes rooms, so with the
/// teacher come those of the class and the subject that were entered before.
void lesson_line_rooms_follow(const RecordTable& data, DataRecord& line, ElementKind entered);

/// Gives every line of the element that has a teacher the element's new room.
void lesson_lines_room_set(Workspace& workspace, ElementKind kind, std::string_view key,
                           std::string_view room);

}  // namespace kadro::records
