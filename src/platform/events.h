// What the user does, as the window reports it.
#pragma once

#include <variant>

namespace kadro {

enum class PhysicalKey {
    character,
    enter,
    escape,
    tab,
    backspace,
    insert,
    delete_forward,
    home,
    end,
    page_up,
    page_down,
    up,
    down,
    left,
    right,
    print_screen,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
};

/// Ctrl wins when both are held.
enum class Modifier { none, shift, control };

struct KeyPressed {
    PhysicalKey key = PhysicalKey::character;
    Modifier modifier = Modifier::none;
    /// For a character key: what was typed, accents composed. With Ctrl, the key's own character.
    char32_t character = 0;
};

/// A cell of the character screen, counted from 1.
struct CellPosition {
    int row = 0;
    int column = 0;

    bool operator==(const CellPosition&) const = default;
};

/// A double click is two presses. Moves come only while the left button is down, once a cell.
struct MouseAction {
    enum class Kind { left_press, left_release, move, right_press };

    Kind kind = Kind::left_press;
    CellPosition cell;
};

/// A menu item, a tool button or a push button was chosen.
struct CommandChosen {
    int id = 0;
};

/// The selection in an open menu moved to an item, or the menu closed (id 0).
struct MenuItemHovered {
    int id = 0;
};

/// The mouse came over a tool button, or left them all (id 0).
struct ToolButtonHovered {
    int id = 0;
};

struct Scrolled {
    enum class Kind { line_up, line_down, page_up, page_down, to_position };

    int scroll_bar = 0;  ///< Its id.
    Kind kind = Kind::to_position;
    int position = 0;
};

/// The window has another size: the grid should be fitted again.
struct Resized {};

struct CloseRequested {};

using Event = std::variant<KeyPressed, MouseAction, CommandChosen, MenuItemHovered,
                           ToolButtonHovered, Scrolled, Resized, CloseRequested>;

}  // namespace kadro
