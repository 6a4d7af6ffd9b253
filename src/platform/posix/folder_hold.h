// The hold on a data folder. A program holds it by a lock of the system's on one byte of a file in
// the folder, which ends with the process, however that ends, and whose holder the system names;
// and by a shared lock on the folder itself, which still shows the hold when its file was taken
// away or replaced while it was held.
#pragma once

#include "platform/launcher_link.h"
#include "platform/posix/descriptor.h"

namespace kadro {

class FolderHold {
public:
    /// In the working folder. Its leading point keeps it out of the user's sight.
    static constexpr const char* file_name = ".ZODAT.LCK";

    /// Takes the hold of the working folder, or keeps it while its file is still under the name.
    /// As `LauncherLink::folder_hold_claim`.
    FolderClaim claim();

private:
    bool is_still_named() const;
    FolderClaim first_hold_take(Descriptor file, FolderClaim claim);

    /// The lock file. A lock of this kind goes when the process closes any descriptor of the file,
    /// so this is the only one that it ever opens.
    Descriptor lock_;
    Descriptor folder_;
};

}  // namespace kadro
