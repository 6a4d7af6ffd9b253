// ZORKDRP, the control program of Kadro.

#include "control/launcher.h"

int main() {
    return kadro::launcher_main(kadro::timetable_product);
}
