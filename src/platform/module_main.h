// Where a module meets the real desktop.
#pragma once

#include "platform/platform.h"

#include <functional>

namespace kadro {

/// All that a module's `main` does: sets up the desktop, runs the body on it and gives its result.
int module_main(const std::function<int(Platform&)>& body);

}  // namespace kadro
