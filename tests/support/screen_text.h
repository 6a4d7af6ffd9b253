// What a window and its dialogs show, as UTF-8 text.
#pragma once

#include "platform/dialogs.h"
#include "support/scripted_window.h"

#include <iosfwd>

namespace kadro {

/// A string that a failing expectation prints line by line, not escaped.
struct ScreenText : std::string {};

std::ostream& operator<<(std::ostream& out, const ScreenText& text);

/// GoogleTest would otherwise list it character by character.
inline void PrintTo(const ScreenText& text, std::ostream* out) {
    *out << text;
}

/// A menu item that can be chosen.
struct MenuChoice {
    std::string path;  ///< The labels that lead to it, without '&': "Ficheiro > Ler dados".
    int id = 0;
    bool enabled = true;
    bool checked = false;
};

std::vector<MenuChoice> menu_choices(std::span<const MenuItem> items);

/// One line for each choice.
std::string menu_text(std::span<const MenuItem> items);

/// Without its trailing blanks. Row 1 is the title.
std::string row_text(const WindowContent& content, int row);

/// The rows, and below them the texts of overlays, the push buttons and an open pop-up.
std::string window_text(const WindowContent& content);

std::string box_text(const MessageBox& box);

/// Where a text first stands in the cells.
std::optional<CellPosition> text_position(const WindowContent& content, std::string_view text);

}  // namespace kadro
