// The function keys that many of main menu II's screens offer alike.
#pragma once

#include "framework/keybar/function_key_bar.h"
#include "framework/messages.h"

namespace kadro::timetable_screens {

namespace screen_function_text {
inline constexpr int field_help = 501;
inline constexpr int function_list_help = 530;
}  // namespace screen_function_text

/// F1: the list of the screen's functions.
inline constexpr KeyFunction function_list_function{Key::f1, framework_msg::function_list,
                                                    screen_function_text::function_list_help};
/// F2: help on the field under the cursor.
inline constexpr KeyFunction field_help_function{Key::f2, screen_function_text::field_help,
                                                 framework_msg::general_help};

}  // namespace kadro::timetable_screens
