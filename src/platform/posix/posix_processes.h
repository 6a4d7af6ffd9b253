// Modules as child processes.
#pragma once

#include "platform/posix/folder_hold.h"
#include "platform/processes.h"

namespace kadro {

class PosixProcesses : public Processes {
public:
    /// The module finds the folder held, when this program could take it, by the program that
    /// started it: no other program comes in between two modules, and the next module does not
    /// have to wait for it.
    std::unique_ptr<ModuleProcess> module_start(std::string_view name) override;

private:
    FolderHold folder_hold_;
};

}  // namespace kadro
