// The start and the end of a module.
#pragma once

#include "platform/launcher_link.h"

#include <functional>

namespace kadro {

class Console;
class Platform;
struct ModuleIdentity;

/// Thrown by `Console::program_end`, and caught by `program_start` alone.
struct ProgramEnd {
    ModuleCode next;
};

/// Opens the window, reads the configuration, status and language files, runs the body, and tells
/// the control program how it ended. A second instance only shows a message.
/// Gives the code for the next module: that of `program_end`, or 0 when the body just returns.
int program_start(Platform& platform, const ModuleIdentity& identity,
                  const std::function<void(Console&)>& body);

}  // namespace kadro
