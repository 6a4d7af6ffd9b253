// Reading the configuration file, and reading and writing a module's status file.
#pragma once

#include "framework/settings/settings.h"

namespace kadro {

class Files;

/// CONFIG.ZO of the working folder; the defaults for whatever it lacks.
Configuration config_load(Files& files);

/// STATUSn.ZO of the working folder, with every value brought within its bounds.
ScreenStatus status_load(Files& files, char module_letter);
[[nodiscard]] bool status_save(Files& files, char module_letter, const ScreenStatus& status);

}  // namespace kadro
