// Input of one character at a cell, for the screens that are edited like a sheet of squared paper.
#pragma once

#include <optional>

#include "framework/input/key.h"

namespace kadro {
class Console;
}

namespace kadro::records {

struct CharacterInput {
    /// `Key::right` after a typed character, and for Enter.
    Key key = Key::none;
    /// In capitals, unless lower case was allowed.
    std::optional<char> typed;
};

enum class LetterCase { capitals, as_typed };

CharacterInput character_input(Console& console, int row, int column,
                               LetterCase letters = LetterCase::capitals);

/// Escape, a menu command or a function key: what ends such a screen.
constexpr bool leaves_screen(Key key) {
    return key >= Key::escape;
}

/// Down, Page Down, End and their like, and the opposite ones.
constexpr bool leads_down(Key key) {
    return key > Key::right && !leaves_screen(key);
}
constexpr bool leads_up(Key key) {
    return key <= Key::up;
}

}  // namespace kadro::records
