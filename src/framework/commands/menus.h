// The menu bar of the current screen, and the pop-up menus.
#pragma once

#include "framework/text/message_texts.h"

namespace kadro {

class Menus {
public:
    Menus(Window& window, const ModuleIdentity& identity, const MessageTexts& texts);

    /// Switches to the bar of a screen id, with all its items enabled and unchecked. The current
    /// id, or one that the menu table lacks, changes nothing.
    void menu_bar_set(int screen_id);
    int screen_id() const { return screen_id_; }

    void menu_item_enable(int id, bool enabled = true);
    /// To mark the item's button as well, use `Console::menu_item_check`.
    void menu_item_check(int id, bool checked);

    /// Gives an item of the bar another label, in UTF-8.
    void menu_item_text_set(int id, const std::string& label);

    /// The items of a pop-up of the menu table, those of the grey list greyed.
    std::vector<MenuItem> popup(int popup_id) const;
    /// A screen may keep items of every pop-up from being chosen while it runs. An id is listed
    /// once.
    void popup_item_grey_add(int id);
    void popup_item_grey_remove(int id);

    /// Hands the bar to the window, if it differs from what the window shows. A bar handed again
    /// would close a menu that the user has just opened.
    void present();

private:
    std::vector<MenuItem> menu_load(std::span<const MenuTableRow> table, int id) const;
    void item_flag_set(int id, bool MenuItem::*flag, bool value);

    Window& window_;
    const ModuleIdentity& identity_;
    const MessageTexts& texts_;
    int screen_id_ = -1;
    std::vector<MenuItem> bar_;
    std::vector<MenuItem> shown_;
    std::vector<int> popup_greyed_;
};

/// The item of that id, however deep; null when there is none.
MenuItem* menu_item_find(std::vector<MenuItem>& items, int id);

}  // namespace kadro
