// Files on the disk.
#pragma once

#include "platform/files.h"

#include <sys/types.h>

namespace kadro {

/// Whether the folder lets a user put another file in the place of one in it: in a folder with the
/// sticky bit, as a folder shared by all often has, only the file's owner, the folder's and root
/// may.
bool folder_lets_replace(uid_t user, uid_t file_owner, mode_t folder_mode, uid_t folder_owner);

class PosixFiles : public Files {
public:
    Path working_folder() override;
    /// Only a regular file is read; anything else under the name has failed.
    FileContent read(const Path& file) override;
    /// What an interrupted save left under the name gives way: a plain file of the user's own with
    /// no other name. Anything else there is refused.
    std::unique_ptr<OutputFile> create(const Path& file, const Path& replaced) override;
    SaveObstacle save_obstacle(const Path& file, const Path& temporary, std::size_t bytes) override;
    /// A write-protected file is not replaced.
    bool rename(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;
    std::optional<DateTime> modified(const Path& file) override;
    std::vector<std::string> list(const Path& folder) override;
};

}  // namespace kadro
