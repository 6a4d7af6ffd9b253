#include "main_menu_1/entry/list_hooks.h"

#include "framework/console.h"
#include "main_menu_1/commands.h"
#include "main_menu_1/entry/list_layouts.h"
#include "records/entry/entry_screen.h"
#include "records/entry/key_bars.h"
#include "records/lists/base_data_print.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

constexpr int select_item = 5007;
constexpr int requests_item = 5009;
constexpr int column_group_item = 5010;
constexpr int rename_item = 5217;

/// The items follow the keys that the bar offers for the kind.
void menu1_menu_items_set(records::EntryScreen& screen) {
    Console& console = screen.console();
    const std::vector functions = console.key_bar().functions();
    const auto offered = [&](Key key) {
        return std::ranges::count(functions, key, &KeyFunction::key) > 0;
    };
    Menus& menus = console.menus();
    menus.menu_bar_set(entry_menu_bar);
    menus.menu_item_enable(select_item, screen.kind() == ElementKind::lesson);
    menus.menu_item_enable(requests_item, offered(Key::f9));
    menus.menu_item_enable(column_group_item, offered(Key::f10));
    menus.menu_item_enable(rename_item, offered(records::rename_function.key));
}

}  // namespace

records::FieldMap ListHooks::field_map_select(ElementKind kind) {
    return list_layout_apply(MasterDataHooks::field_map_select(kind));
}

void ListHooks::screen_set_up(records::EntryScreen& screen) {
    MasterDataHooks::screen_set_up(screen);
    menu1_menu_items_set(screen);
}

Key ListHooks::function_key(records::EntryScreen& screen, Key key) {
    if (key == Key::f9) {
        records::menu_bar_offer(screen.console(), requests_menu_bar,
                                {Key::f2, Key::f5, Key::f6, Key::f9});
    }
    const Key remaining = MasterDataHooks::function_key(screen, key);
    menu1_menu_items_set(screen);
    return remaining;
}

void menu1_base_data_print(records::Workspace& workspace, ElementKind kind) {
    ListHooks hooks(workspace);
    base_data_list_print(records::ListView(workspace, workspace.data(),
                                           hooks.field_map_select(kind),
                                           workspace.console().columns(), &hooks));
}

}  // namespace kadro::main_menu_1
