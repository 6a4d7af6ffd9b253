#include "main_menu_1/formats/print_formats.h"

#include "framework/console.h"
#include "main_menu_1/commands.h"
#include "main_menu_1/formats/ruler.h"
#include "records/formats/print_format_editor.h"
#include "records/module/menu_bars.h"
#include "records/workspace.h"

#include <functional>

namespace kadro::main_menu_1 {

void menu1_print_formats_edit(records::Workspace& workspace, int id) {
    using records::PrintFormatScreen;
    Console& console = workspace.console();
    const bool times = id == command::period_times;
    if (times) {
        records::menu_bar_offer(console, formats_menu_bar, {Key::f2});
    } else {
        records::menu_bar_offer(
            console, formats_menu_bar,
            {Key::f2, Key::f4, Key::f5, Key::f6, Key::f7, Key::f8, Key::f9, Key::f10});
    }
    const bool saved = print_formats_edit(
        workspace, times ? PrintFormatScreen::period_times : PrintFormatScreen::formats,
        {.heading_edit = std::bind_front(menu1_ruler_to_records, std::ref(workspace))});
    // An end that was chosen from the menu meanwhile counted on that save.
    if (!saved)
        console.commands().post(command::home);
}

}  // namespace kadro::main_menu_1
