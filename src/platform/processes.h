// What a control program needs of the system: to start modules and to see them end.
#pragma once

#include "platform/hand_over.h"

#include <memory>

namespace kadro {

class ModuleProcess {
public:
    virtual ~ModuleProcess() = default;

    virtual HandOverChannel& channel() = 0;
    /// Blocks until the process, and with it its one-instance lock, is gone.
    virtual void end_wait() = 0;
};

class Processes {
public:
    virtual ~Processes() = default;

    /// Starts a program from this program's own folder, in the current one. Null on failure.
    virtual std::unique_ptr<ModuleProcess> module_start(std::string_view name) = 0;
};

}  // namespace kadro
