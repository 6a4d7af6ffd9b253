// The constants that tell the modules apart.
#pragma once

#include "texts/text_set.h"

#include <span>
#include <string_view>

namespace kadro {

/// A row of a module's menu table: the menu that a screen id or a pop-up id stands for.
struct MenuTableRow {
    int id;
    std::string_view resource;
};

struct ModuleIdentity {
    /// Thirteen characters: the window's title and the caption of its boxes.
    std::string_view version_text;
    /// Five characters and the language letter, as the control program asks for it.
    std::string_view name;
    /// Names the status file.
    char module_letter;
    /// Chooses among variants of records and texts in the shared code.
    char program_letter;
    /// The symbol of the window's icon.
    std::string_view icon;

    /// The module's own set first.
    std::span<const texts::TextSet* const> text_sets;
    /// The names by which the language file knows the text blocks: "0=0,1=1U,...".
    std::string_view text_set_list;
    std::span<const MenuTableRow> menu_bars;
    std::span<const MenuTableRow> popups;
    /// Whether the key bar ends in "RET" and "ESC".
    bool shows_answer_labels = true;
};

}  // namespace kadro
