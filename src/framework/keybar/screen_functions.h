// The function keys that screens of every module offer alike, with the same texts.
#pragma once

#include "framework/keybar/function_key_bar.h"
#include "framework/messages.h"

namespace kadro {

/// F1: the list of the screen's functions.
inline constexpr KeyFunction function_list_function{Key::f1, framework_msg::function_list,
                                                    framework_msg::function_list_help};
/// F2: help on the field under the cursor.
inline constexpr KeyFunction field_help_function{Key::f2, framework_msg::field_help,
                                                 framework_msg::general_help};

}  // namespace kadro
