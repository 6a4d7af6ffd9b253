// ZorV1P: the allocation module.

#include "allocation/allocation.h"
#include "platform/module_main.h"

int main() {
    return kadro::module_main(kadro::allocation::allocation_main);
}
