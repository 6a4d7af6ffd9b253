// The functions that several screens of the allocation module offer on the same keys, beyond
// the framework's F1 and F2.
#pragma once

#include "framework/keybar/screen_functions.h"

namespace kadro::allocation {

namespace screen_function_text {
inline constexpr int timetable = 10562;
inline constexpr int timetable_help = 11419;
}  // namespace screen_function_text

/// F9: the week of a lesson, class, teacher or room, or the breaks of a zone.
inline constexpr KeyFunction timetable_function{Key::f9, screen_function_text::timetable,
                                                screen_function_text::timetable_help};

}  // namespace kadro::allocation
