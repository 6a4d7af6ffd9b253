/*
 * Builds menu bars and pop-ups as trees of items from flat lists of text lines, and hands the bar
 * to the window. The setters change only the bar held here; the window gets it when `present`
 * finds it different from the one last handed over. Loading another bar drops such changes,
 * whereas the grey list outlasts them, since it is applied to each pop-up as that is built.
 */
#include "framework/commands/menus.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

/// Takes the lines of one level, and those below them, off the front.
std::vector<MenuItem> items_take(std::span<const texts::MenuLine>& lines, int depth) {
    std::vector<MenuItem> items;
    // The span is shared with the recursive call, so lines taken as children are gone when the
    // loop goes on. Depths 0, 1, 1, 0 give two items, the first with two children. A line of
    // lesser depth ends the level and is left for the caller.
    while (!lines.empty() && lines.front().depth >= depth) {
        const texts::MenuLine& line = lines.front();
        lines = lines.subspan(1);
        items.push_back({.label = std::string(line.label),
                         .id = line.id,
                         .key_label = std::string(line.key_label),
                         .items = items_take(lines, line.depth + 1)});
    }
    return items;
}

}  // namespace

// Searches depth first, an item before its children, and the first match wins. The pointer goes
// into the vectors and is valid only until they change.
MenuItem* menu_item_find(std::vector<MenuItem>& items, int id) {
    for (MenuItem& item : items) {
        if (item.id == id)
            return &item;
        if (MenuItem* const found = menu_item_find(item.items, id))
            return found;
    }
    return nullptr;
}

Menus::Menus(Window& window, const ModuleIdentity& identity, const MessageTexts& texts)
    : window_(window), identity_(identity), texts_(texts) {}

std::vector<MenuItem> Menus::menu_load(std::span<const MenuTableRow> table, int id) const {
    const auto row = std::find_if(table.begin(), table.end(), [id](const MenuTableRow& candidate) {
        return candidate.id == id;
    });
    if (row == table.end())
        return {};
    std::span<const texts::MenuLine> lines = texts_.menu(row->resource);
    return items_take(lines, 0);
}

void Menus::menu_bar_set(int screen_id) {
    if (screen_id == screen_id_)
        return;
    std::vector<MenuItem> bar = menu_load(identity_.menu_bars, screen_id);
    if (bar.empty())
        return;
    screen_id_ = screen_id;
    bar_ = std::move(bar);
}

void Menus::item_flag_set(int id, bool MenuItem::*flag, bool value) {
    if (MenuItem* const item = menu_item_find(bar_, id))
        item->*flag = value;
}

void Menus::menu_item_enable(int id, bool enabled) {
    item_flag_set(id, &MenuItem::enabled, enabled);
}

void Menus::menu_item_check(int id, bool checked) {
    item_flag_set(id, &MenuItem::checked, checked);
}

void Menus::menu_item_text_set(int id, const std::string& label) {
    if (MenuItem* const item = menu_item_find(bar_, id))
        item->label = label;
}

std::vector<MenuItem> Menus::popup(int popup_id) const {
    std::vector<MenuItem> menu = menu_load(identity_.popups, popup_id);
    if (menu.empty())
        return {};
    // The first line of the resource is only the root; the lines below it are what the pop-up
    // shows.
    std::vector<MenuItem> items = std::move(menu.front().items);
    for (const int id : popup_greyed_)
        if (MenuItem* const item = menu_item_find(items, id))
            item->enabled = false;
    return items;
}

void Menus::popup_item_grey_add(int id) {
    if (std::ranges::count(popup_greyed_, id) == 0)
        popup_greyed_.push_back(id);
}

void Menus::popup_item_grey_remove(int id) {
    std::erase(popup_greyed_, id);
}

void Menus::present() {
    if (bar_ == shown_)
        return;
    window_.menu_bar_set(bar_);
    shown_ = bar_;
}

}  // namespace kadro
