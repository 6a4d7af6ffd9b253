// The functions that the key bars of lists and forms have in common.
#pragma once

#include <span>

#include "framework/keybar/function_key_bar.h"

namespace kadro::records {

/// F1 and F2.
std::span<const KeyFunction> help_key_functions();
/// F1 to F10 of a master-data list, for the bar text `entry_msg::list_bar`.
std::span<const KeyFunction> list_key_functions();

inline constexpr KeyFunction rename_function{Key::shift_f7, 10561, 11447};

}  // namespace kadro::records
