// The names under which the modules are started.
#pragma once

#include "platform/launcher_link.h"

#include <optional>
#include <string>

namespace kadro {

/// Nothing for a code that names no module. The language letters blank and 'D' add no letter.
std::optional<std::string> module_name_of(ModuleCode code, char language_letter);

}  // namespace kadro
