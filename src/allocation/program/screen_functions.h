// The functions that several screens of the allocation module offer on the same keys.
#pragma once

#include "framework/keybar/function_key_bar.h"
#include "framework/messages.h"

namespace kadro::allocation {

namespace screen_function_text {
inline constexpr int field_help = 501;
inline constexpr int function_list_help = 530;
inline constexpr int timetable = 10562;
inline constexpr int timetable_help = 11419;
}  // namespace screen_function_text

/// F1: the list of the screen's functions.
inline constexpr KeyFunction function_list_function{Key::f1, framework_msg::function_list,
                                                    screen_function_text::function_list_help};
/// F2: help on the field under the cursor.
inline constexpr KeyFunction field_help_function{Key::f2, screen_function_text::field_help,
                                                 framework_msg::general_help};
/// F9: the week of a lesson, class, teacher or room, or the breaks of a zone.
inline constexpr KeyFunction timetable_function{Key::f9, screen_function_text::timetable,
                                                screen_function_text::timetable_help};

}  // namespace kadro::allocation
