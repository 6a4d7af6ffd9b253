// The console's waits for a command: from the menu bar, and from a pop-up.

#include "framework/console.h"
#include "framework/input/waiting_loop.h"

namespace kadro {

int Console::main_menu_wait() {
    // With the flag still set, key_wait would answer Escape at once, so it is cleared before each
    // wait. A command that is already pending is taken without waiting.
    while (commands_.pending == 0) {
        commands_.waiting = false;
        key_wait();
    }
    commands_.waiting = false;
    return command_choice_set();
}

int Console::menu_choice_get() {
    if (commands_.waiting)
        return commands_.chosen = command::none;
    return command_choice_set();
}

int Console::command_choice_set() {
    const int chosen = commands_.chosen = commands_.pending;
    if (command::ends_module(chosen) && hooks_.module_end)
        hooks_.module_end(chosen);
    return chosen;
}

PopupChoice Console::popup_menu_run(int popup_id) {
    return popup_menu_run(menus_.popup(popup_id));
}

PopupChoice Console::popup_menu_run(std::span<const MenuItem> items) {
    presenter_->present();
    const PopupResult result = items.empty() ? PopupResult{} : platform_.window().popup_run(items);
    PopupChoice choice;
    // A key comes first, then an id that stands for one: 5003 becomes a function key and leaves
    // the command at none.
    if (result.key)
        choice.key = key_translate(*result.key).key;
    else if (result.id >= command::first_function)
        choice.key = function_item_key(result.id);
    else if (result.id != 0)
        choice.command = result.id;
    commands_.chosen = choice.command;
    return choice;
}

int Console::popup_command_run(int popup_id) {
    if (commands_.waiting)
        return commands_.chosen = command::none;
    const int chosen = popup_menu_run(popup_id).command;
    // Closing the pop-up with a function key counts as no command too: the flag goes up and the
    // previous command is pending, so the screen yields to it. A chosen 42 becomes pending with
    // the flag down and is returned to the caller.
    commands_.waiting = chosen == command::none;
    commands_.pending = commands_.waiting ? commands_.previous : chosen;
    return chosen;
}

void Console::menu_item_check(int id, bool checked) {
    menus_.menu_item_check(id, checked);
    if (id >= command::first_function)
        key_bar_.function_key_mark_set(function_item_key(id), checked);
}

}  // namespace kadro
