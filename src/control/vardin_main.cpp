// ZORVARP, the control program of Vardin.

#include "control/launcher.h"

int main() {
    return kadro::launcher_main(kadro::allocation_product);
}
