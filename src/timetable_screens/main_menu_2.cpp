/*
 * Describes main menu II to the framework and runs it. `menu2_window_main` passes the identity,
 * with its tables of texts, menu bars and popups, to `program_start`; the callback receives the
 * console, settles whether the data file may only be viewed, and then builds the workbench and
 * enters the main loop.
 */
#include "timetable_screens/main_menu_2.h"

#include "data_format/product_versions.h"
#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/whole_file.h"
#include "framework/program/program.h"
#include "timetable_screens/program/main_loop.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

constexpr const texts::TextSet* text_sets[] = {&texts::main_menu_2, &texts::common};

constexpr MenuTableRow bar(MenuBar id, std::string_view resource) {
    return {static_cast<int>(id), resource};
}

constexpr MenuTableRow menu_bars[] = {
    bar(MenuBar::main, "K2H"),
    bar(MenuBar::diagnosis, "K2H_DIA"),
    bar(MenuBar::view, "K2H_DIS"),
    bar(MenuBar::printing, "K2H_DRU"),
    bar(MenuBar::interactive, "K2H_PLA"),
};

constexpr MenuTableRow popups[] = {
    {popup::leave, "K2E"},
    {popup::checkpoint, "K2R"},
    {popup::print_start, "DRUSTART"},
    {popup::printer_settings, "DRUEIN"},
};

namespace msg {
constexpr int only_to_look = 9751;
}

/// Where nobody can write the data file, main menu II only shows it; else no way out of it would
/// pass its save.
void view_only_where_unwritable(Console& console) {
    const SaveObstacle obstacle =
        file_save_obstacle(console.platform().files(), standard_data_file, 0);
    // No notice appears if the console is already view-only, or if the obstacle is not one that
    // `protects()`.
    if (console.configuration().view_only || !obstacle.protects())
        return;
    // The lines that explain the obstacle come first and the consequence last, all in a single
    // box.
    std::vector<std::string> lines = save_obstacle_lines(console, obstacle);
    lines.push_back(console.message_line(msg::only_to_look));
    console.message_show({.kind = BoxKind::notice, .lines = std::move(lines)});
    console.view_only_set();
}

}  // namespace

constexpr ModuleIdentity main_menu_2_identity{
    .version_text = product::kadro_version_text,
    .name = "ZorK2P",
    .module_letter = 'U',
    .program_letter = 'U',
    .icon = "kadro",
    .text_sets = text_sets,
    .text_set_list = "0=0,5=5U2,6=6U2,7=7U2,8=8U2,9=9U2,10=AU2,11=BU2",
    .menu_bars = menu_bars,
    .popups = popups,
    .shows_answer_labels = false,
};

int menu2_window_main(Platform& platform) {
    return program_start(platform, main_menu_2_identity, [](Console& console) {
        // This has to come before the workbench and the loop, so that both start with the
        // view-only setting already decided.
        view_only_where_unwritable(console);
        Workbench workbench(console);
        menu2_main_loop(workbench);
    });
}

}  // namespace kadro::timetable_screens
