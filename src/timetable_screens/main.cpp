/*
 * Hands the entry function of main menu II to `module_main`, and returns its result as the exit
 * code.
 */
#include "platform/module_main.h"
#include "timetable_screens/main_menu_2.h"

int main() {
    return kadro::module_main(kadro::timetable_screens::menu2_window_main);
}
