// The options menu of every screen: columns, buttons, window places and fonts.
#pragma once

namespace kadro {

class Console;

namespace command {
inline constexpr int screen_columns = 300;
inline constexpr int buttons_show_all = 301;
inline constexpr int buttons_hide = 302;
inline constexpr int standard_windows = 303;
inline constexpr int fixed_font = 304;
inline constexpr int variable_font = 305;
inline constexpr int last_screen_option = 309;
}  // namespace command

/// These run at once, inside whatever input is waiting.
constexpr bool is_screen_option(int id) {
    return id >= command::screen_columns && id <= command::last_screen_option;
}

void screen_option_command(Console& console, int id);

}  // namespace kadro
