// ZorK1P: main menu I.

#include "main_menu_1/main_menu_1.h"
#include "platform/module_main.h"

int main() {
    return kadro::module_main(kadro::main_menu_1::menu1_main);
}
