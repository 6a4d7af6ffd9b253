// The letters by which the user knows the kinds of planning lines.
#pragma once

#include "timetable_screens/interactive/state/planning_list.h"

#include <optional>

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

/// In the user's language. A teacher who is still to be named has the letter of the teachers.
char line_kind_letter(Console& console, LineKind kind);

/// The kind that a typed letter, of either case, asks for.
std::optional<LineKind> line_kind_of_letter(Console& console, char letter);

}  // namespace kadro::timetable_screens
