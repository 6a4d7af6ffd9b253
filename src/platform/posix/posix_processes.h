// Modules as child processes.
#pragma once

#include "platform/processes.h"

namespace kadro {

class PosixProcesses : public Processes {
public:
    std::unique_ptr<ModuleProcess> module_start(std::string_view name) override;
};

}  // namespace kadro
