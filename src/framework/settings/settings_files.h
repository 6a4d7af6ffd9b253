// Reading the configuration file, and reading and writing a module's status file.
#pragma once

#include "framework/settings/settings.h"
#include "platform/files.h"

namespace kadro {

/// The settings files that are there but could not be read, for the module to name once it shows.
using UnreadFiles = std::vector<Path>;

/// CONFIG.ZO of the working folder; the defaults for whatever it lacks.
Configuration config_load(Files& files, UnreadFiles& unread);

/// STATUSn.ZO of the working folder, with every value brought within its bounds.
ScreenStatus status_load(Files& files, char module_letter, UnreadFiles& unread);
Path status_file(char module_letter);
[[nodiscard]] bool status_save(Files& files, char module_letter, const ScreenStatus& status);

}  // namespace kadro
