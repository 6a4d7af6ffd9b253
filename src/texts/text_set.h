// The texts, menus and icons that the build compiles in from the folders beside this file.
#pragma once

#include <span>
#include <string_view>

namespace kadro::texts {

/// One line of a numbered text, in code page 850.
struct TextLine {
    int number;
    std::string_view text;
};

/// One line of a menu, in UTF-8. The lines that follow at a greater depth are its sub-menu.
struct MenuLine {
    int depth;
    std::string_view label;  ///< Empty for a separator.
    int id;                  ///< 0 for a sub-menu or a separator.
    std::string_view key_label;
};

struct MenuResource {
    std::string_view name;
    std::span<const MenuLine> lines;
};

/// The symbols that make the button icon of a function.
struct IconChoice {
    int function_text;
    std::string_view symbol;
    std::string_view badge;  ///< May be empty.
};

struct Symbol {
    std::string_view name;
    std::string_view svg;
};

struct TextSet {
    std::span<const TextLine> lines;  ///< By number; the lines of one text in their order.
    std::span<const MenuResource> menus;
    std::span<const IconChoice> icons;
    std::span<const Symbol> symbols;
};

extern const TextSet common;
extern const TextSet records;
extern const TextSet main_menu_1;
extern const TextSet main_menu_2;
extern const TextSet allocation;
extern const TextSet symbols;

}  // namespace kadro::texts
