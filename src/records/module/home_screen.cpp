/*
 * Draws the idle screen of a module and handles the keys pressed there. `home_screen_show` must
 * come before `start_screen_wait`, which relies on the bars already drawn. Both ask whether the
 * access key may be changed, so F4 is offered and accepted under the same condition.
 */
#include "records/module/home_screen.h"

#include "framework/console.h"
#include "framework/program/start_screen.h"
#include "records/files/access_key.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace msg {
constexpr int use_the_menus = 10163;
constexpr int access_key_label = 10401;
constexpr int press_a_key = 10461;
constexpr int plain_key_bar = 10500;
constexpr int access_key_help = 11401;
}  // namespace msg

void home_keys_show(Workspace& workspace) {
    FunctionKeyBar& bar = workspace.console().key_bar();
    // The plain bar is shown first and four keys are taken off it. F4 returns with its own label
    // and help only if the access key can be changed.
    bar.function_key_bar_show({msg::plain_key_bar});
    for (const Key key : {Key::f2, Key::f3, Key::f4, Key::f9})
        bar.function_remove(key);
    menu_bar_offer(workspace.console(), main_menu_bar, {});
    if (access_key_changeable(workspace)) {
        menu_bar_offer(workspace.console(), main_menu_bar, {Key::f4});
        bar.function_set({Key::f4, msg::access_key_help});
        bar.function_key_label_set(Key::f4, msg::access_key_label);
    }
}

}  // namespace

void home_screen_show(Workspace& workspace, int title) {
    Console& console = workspace.console();
    workspace.screen_heading_show(title);
    start_screen_show(console);
    home_keys_show(workspace);
}

void start_screen_wait(Workspace& workspace) {
    Console& console = workspace.console();
    console.field_help_line_show(msg::press_a_key, 0);
    // Only Escape ends the loop. The caller tells from the command queue whether a menu command is
    // waiting or the user wants to leave.
    for (Key key = Key::none; key != Key::escape;) {
        key = console.key_wait().key;
        // The condition is tested at each press. Where the key cannot be changed, F4 gets the hint
        // about the menus like other keys.
        if (key == Key::f4 && access_key_changeable(workspace)) {
            access_key_change(workspace);
            // The bars are set up anew after the change, with the condition for F4 tested again.
            home_keys_show(workspace);
        } else if (key != Key::escape) {
            console.field_help_line_show(msg::use_the_menus, 0);
        }
    }
}

}  // namespace kadro::records
