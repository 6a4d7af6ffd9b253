// The copy of the character screen that the Print Screen key prints.
#pragma once

#include <span>
#include <string>

#include "framework/print/print_device.h"

namespace kadro {

/// One page of its own, delivered at once.
void screen_copy_print(PrintDevice& printer, std::span<const std::string> rows);

}  // namespace kadro
