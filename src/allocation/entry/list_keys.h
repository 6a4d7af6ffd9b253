// Which functions the list of each kind offers, in its key bar and in its menu.
#pragma once

#include "data_format/entity.h"
#include "framework/input/key.h"

namespace kadro {
class Console;
}

namespace kadro::allocation {

namespace list_key {
inline constexpr Key couple = Key::shift_f2;
inline constexpr Key series_change = Key::shift_f4;
inline constexpr Key qualifications = Key::shift_f5;
inline constexpr Key copy = Key::shift_f5;
inline constexpr Key delete_lessons = Key::shift_f6;
inline constexpr Key sums = Key::shift_f8;
inline constexpr Key timetable = Key::shift_f9;
inline constexpr Key propose = Key::control_f2;
inline constexpr Key next_open = Key::control_f4;
inline constexpr Key last_year = Key::control_f5;
inline constexpr Key open_teachers = Key::control_f6;
inline constexpr Key chosen_day = Key::control_f8;
inline constexpr Key free_elements = Key::control_f10;
}  // namespace list_key

/// The key bar with every function of the kind.
void function_key_texts_set(Console& console, ElementKind kind);

void screen_menu_set(Console& console, ElementKind kind);

/// Whether the key bar now has a function on the key.
bool is_offered(Console& console, Key key);

/// Switches to a menu bar, and enables only the functions that the key bar now offers.
void menu_bar_follow_keys(Console& console, int screen_id);

}  // namespace kadro::allocation
