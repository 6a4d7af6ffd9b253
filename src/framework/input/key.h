// The key codes into which keys, mouse actions and menu commands are all turned.
#pragma once

#include "platform/events.h"

#include <cstdint>

namespace kadro {

enum class Key : std::int16_t {
    none = -9,
    click = -8,      ///< On a cell: see `Console::click`.
    scroll = -7,     ///< On a scroll bar: see `Console::scroll`.
    dropped = -6,    ///< A drag ended.
    character = -5,  ///< Typed outside a field: see `KeyPress::character`.

    enter = 0,
    right = 1,
    left = -1,
    down = 10,
    up = -10,
    page_down = 100,
    page_up = -100,
    end = 101,
    home = -101,

    control_right = 11,
    control_left = -11,
    control_page_down = 109,
    control_page_up = -109,
    control_end = 110,
    control_home = -110,
    control_plus = 50,
    control_minus = 51,

    insert = 121,  ///< Only outside fields, and in one-character fields that exit by themselves.
    delete_forward = 122,  ///< Likewise.
    escape = 125,          ///< Also the right mouse button, and any menu command.
    jump = 199,            ///< A list line's answer: go to the entry whose key was typed.

    // clang-format off
    f1 = 201, f2, f3, f4, f5, f6, f7, f8, f9, f10,
    shift_f1, shift_f2, shift_f3, shift_f4, shift_f5, shift_f6, shift_f7, shift_f8, shift_f9, shift_f10,
    control_f1, control_f2, control_f3, control_f4, control_f5,
    control_f6, control_f7, control_f8, control_f9, control_f10,
    // clang-format on
    f11 = 241,

    confirm = f8,  ///< Accepts a form; also the prompt button "Sim".
};

/// The function keys come in rows of ten: plain, with Shift and with Ctrl.
inline constexpr int function_keys_per_row = 10;

/// Function n: 1 to 10 are plain, 11 to 20 with Shift, 21 to 30 with Ctrl; menus reach up to 49.
constexpr Key function_key(int number) {
    return static_cast<Key>(static_cast<int>(Key::f1) - 1 + number);
}

/// Key 1 to 10 of a row, 0 being the plain keys.
constexpr Key function_key_in_row(int row, int number) {
    return function_key(row * function_keys_per_row + number);
}

constexpr bool is_function_key(Key key) {
    return key >= Key::f1;
}

constexpr int function_number(Key key) {
    return static_cast<int>(key) - static_cast<int>(Key::f1) + 1;
}

/// 0 for the plain keys, 1 with Shift, 2 with Ctrl.
constexpr int function_row(Key key) {
    return (function_number(key) - 1) / function_keys_per_row;
}

/// 1 to 10.
constexpr int function_number_in_row(Key key) {
    return (function_number(key) - 1) % function_keys_per_row + 1;
}

/// Ctrl with a capital letter, from 21 for Ctrl+A to 46 for Ctrl+Z. C, V and X belong to the
/// clipboard and give no code.
constexpr Key control_key(char letter) {
    constexpr int control_a = 21;
    return static_cast<Key>(letter - 'A' + control_a);
}

/// What a wait without a field answers.
struct KeyPress {
    Key key = Key::none;
    char character = 0;  ///< As typed, when the key is `Key::character`.
};

/// The code of a key; `Key::none` for a combination that has none.
KeyPress key_translate(const KeyPressed& pressed);

}  // namespace kadro
