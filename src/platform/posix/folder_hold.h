// The hold on a data folder: a lock of the kernel's on one file in the folder, which ends with the
// process that took it, however that ends, and a few lines in that file that say who took it.
#pragma once

#include "platform/launcher_link.h"
#include "platform/posix/descriptor.h"

namespace kadro {

class FolderHold {
public:
    /// The environment variable through which a control program hands its hold down to a module:
    /// the number of the open lock file.
    static constexpr const char* variable = "KADRO_FOLDER_HOLD";
    /// In the working folder. Its leading point keeps it out of the user's sight.
    static constexpr const char* file_name = ".ZODAT.LCK";

    /// Takes the hold of the working folder for the program, or the one that was handed down to it.
    /// As `LauncherLink::folder_hold_claim`.
    std::optional<FolderHolder> claim(std::string_view program);
    bool held() const { return static_cast<bool>(lock_); }
    /// The lock file's number, to hand down; -1 when the hold is not held.
    int number() const { return lock_ ? lock_.number() : -1; }

private:
    Descriptor lock_;
};

}  // namespace kadro
