/*
 * Turns window contents, menus and message boxes into lines of UTF-8, so that tests can search
 * them and failures can print them. Menus are first flattened into choices, and both the menu text
 * and the label lookup of ScriptedUser work on that flat list. Rows count from 1 and the title
 * stands in for row 1, so the cells of content.rows[0] are never read here.
 */
#include "support/screen_text.h"

#include "data_format/code_page.h"
#include "data_format/text.h"

#include <algorithm>
#include <ostream>

namespace kadro {
namespace {

// Walks depth first, so choices keep the order of the menu. An item with subitems only adds to the
// path, and if it is grey, everything under it is grey too. A leaf whose label is blank yields no
// choice.
void choices_collect(std::span<const MenuItem> items, const std::string& path, bool enabled,
                     std::vector<MenuChoice>& choices) {
    for (const MenuItem& item : items) {
        std::string label(trimmed(item.label));
        std::erase(label, '&');
        if (!item.items.empty())
            choices_collect(item.items, path + label + " > ", enabled && item.enabled, choices);
        else if (!label.empty())
            choices.push_back({path + label, item.id, enabled && item.enabled, item.checked});
    }
}

std::string overlay_text(const Overlay& overlay) {
    std::string text = "[picture]\n";
    for (const Shape& shape : overlay.drawing.shapes)
        if (const auto* const words = std::get_if<TextShape>(&shape))
            text += "  " + words->text + '\n';
    return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ScreenText& text) {
    // The conversion picks the output of a plain string; without it this operator would call
    // itself forever.
    return out << '\n' << std::string_view(text);
}

std::vector<MenuChoice> menu_choices(std::span<const MenuItem> items) {
    std::vector<MenuChoice> choices;
    choices_collect(items, "", true, choices);
    return choices;
}

std::string menu_text(std::span<const MenuItem> items) {
    std::string text;
    for (const MenuChoice& choice : menu_choices(items))
        text += "  " + choice.path + (choice.checked ? " (checked)" : "") +
                (choice.enabled ? "" : " (grey)") + '\n';
    return text;
}

// A row below 1 or past the last one throws std::out_of_range.
std::string row_text(const WindowContent& content, int row) {
    if (row == 1)
        return content.title;
    std::string text;
    for (const Cell& cell : content.rows.at(row - 1))
        text += to_utf8(cell.glyph);
    return std::string(trimmed_right(text));
}

std::string window_text(const WindowContent& content) {
    std::string text = content.title + '\n';
    for (int row = 2; row <= std::ssize(content.rows); ++row)
        text += row_text(content, row) + '\n';
    for (const Overlay& overlay : content.overlays)
        text += overlay_text(overlay);
    for (const PushButton& button : content.push_buttons)
        text += '[' + button.label + "]\n";
    if (!content.popup.empty())
        text += "[pop-up]\n" + menu_text(content.popup);
    return text;
}

std::string box_text(const MessageBox& box) {
    return "[box: " + box.caption + "]\n" + box.text + '\n' +
           (box.is_question ? "[Sim] [Não]" : "[OK]") + (box.has_cancel ? " [Cancelar]\n" : "\n");
}

// Compares characters, not bytes, so that the result counts cells: "5A" in "  Nº 5A" is found at
// index 5, which is column 6, although º takes two bytes. A text must lie within one row, and an
// empty text is never found.
std::optional<CellPosition> text_position(const WindowContent& content, std::string_view text) {
    std::u32string wanted;
    while (!text.empty())
        wanted += code_page::utf8_take(text);
    for (int row = 2; row <= std::ssize(content.rows); ++row) {
        const std::vector<Cell>& cells = content.rows[row - 1];
        const auto found = std::ranges::search(cells, wanted, {}, &Cell::glyph);
        if (!found.empty())
            return CellPosition{row, static_cast<int>(found.begin() - cells.begin()) + 1};
    }
    return std::nullopt;
}

}  // namespace kadro
