// The strip that lists the lessons which share a cell. The selected one is the one that the cell
// shows, see `cell_lesson_at`.
#pragma once

#include "framework/input/key.h"
#include "timetable_screens/window/cell_text.h"

#include <string_view>

namespace kadro::timetable_screens {

inline constexpr int lesson_strip_slot = 11;

/// At the top edge of the detail window; closed for a cell with fewer than two lessons.
void cell_lessons_strip_show(Workbench& workbench, CellPlace place);

/// A typed '>' or '<', or a click on the strip, selects another lesson. True when the input was
/// such. `typed` holds only what the user typed.
bool cell_lessons_strip_key(Workbench& workbench, CellPlace place, Key key, std::string_view typed);

}  // namespace kadro::timetable_screens
