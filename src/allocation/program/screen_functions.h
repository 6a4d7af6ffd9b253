// The functions that several screens of the allocation module offer on the same keys.
#pragma once

#include "framework/keybar/function_key_bar.h"

namespace kadro::allocation {

/// F1: the list of the screen's functions.
inline constexpr KeyFunction function_list_function{Key::f1, 500, 530};
/// F2: help on the field under the cursor.
inline constexpr KeyFunction field_help_function{Key::f2, 501, 531};
/// F9: the week of a lesson, class, teacher or room, or the breaks of a zone.
inline constexpr KeyFunction timetable_function{Key::f9, 10562, 11419};

}  // namespace kadro::allocation
