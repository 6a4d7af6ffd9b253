// The menu bars of the record screens, whose items for function keys follow the screen.
#pragma once

#include "framework/input/key.h"

#include <initializer_list>

namespace kadro {
class Console;
}

namespace kadro::records {

inline constexpr int main_menu_bar = 0;

/// Switches to a bar, and greys its items for F2 to F10 but those of the keys offered.
void menu_bar_offer(Console& console, int screen_id, std::initializer_list<Key> offered);

}  // namespace kadro::records
