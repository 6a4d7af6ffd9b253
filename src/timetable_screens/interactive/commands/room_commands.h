// The commands of the interactive timetable that give rooms and take them away.
#pragma once

#include "engine/model/model.h"

namespace kadro::timetable_screens {

struct InteractiveState;

/// Whether the lesson may have the room at the cursor's period: a room closed then is given only
/// after a question.
bool closed_room_use_ask(InteractiveState& state, const engine::RoomRecord& room,
                         engine::LessonId lesson);

/// Gives the lesson in the cursor's cell the rooms that it lacks there, as far as they or their
/// alternatives are free.
void cell_rooms_assign(InteractiveState& state);

/// F5: the line shows the next alternative of its room.
void alternative_room_show(InteractiveState& state);

/// F7: takes the room from the lesson under the cursor, gives an empty room to the current lesson,
/// or, in the name column, empties the room for the whole week.
void room_line_command(InteractiveState& state);

}  // namespace kadro::timetable_screens
