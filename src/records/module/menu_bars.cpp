/*
 * Selects a screen's menu bar first and then sets every item from F2 to F10 on or off, so none
 * keeps its state from an earlier call.
 */
#include "records/module/menu_bars.h"

#include "framework/console.h"

#include <algorithm>

namespace kadro::records {

void menu_bar_offer(Console& console, int screen_id, std::initializer_list<Key> offered) {
    console.menus().menu_bar_set(screen_id);
    for (int number = function_number(Key::f2); number <= function_number(Key::f10); ++number) {
        console.menus().menu_item_enable(command::first_function + number,
                                         std::ranges::count(offered, function_key(number)) > 0);
    }
}

}  // namespace kadro::records
