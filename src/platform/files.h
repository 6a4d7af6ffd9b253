// Files and folders. A relative path starts at the module's working folder.
#pragma once

#include "platform/clock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadro {

using Path = std::filesystem::path;

enum class ReadStatus { ok, missing, failed };

struct FileContent {
    ReadStatus status = ReadStatus::failed;
    std::string bytes;  ///< The whole file, when the status is ok.
};

/// What stands in the way of saving a file under a name, as far as the system can tell.
struct SaveObstacle {
    enum class Kind {
        unknown,           ///< nothing that can be seen now
        folder,            ///< a folder stands under the name
        not_a_file,        ///< a pipe, a device or the like stands under the name
        read_only_file,    ///< the user's own file, protected against writing
        other_users_file,  ///< a file of another user's, that this user may not replace
        folder_protected,  ///< the folder, against writing
        name_taken,        ///< the temporary name, by something that is not the user's
        disk_full,
        no_folder,  ///< the folder that should hold the file is not there
    };

    Kind kind = Kind::unknown;
    Path in_the_way = {};    ///< the file or folder that the kind names
    std::string owner = {};  ///< of another user's file

    /// Whatever is tried, this user cannot write the file there.
    bool protects() const {
        return kind == Kind::read_only_file || kind == Kind::other_users_file ||
               kind == Kind::folder_protected;
    }
    /// Nothing can be saved under the name, however small: only a full disk depends on the size.
    bool refuses_every_save() const { return kind != Kind::unknown && kind != Kind::disk_full; }
};

/// A file that is open for writing. Dropping it closes it unchecked.
class OutputFile {
public:
    virtual ~OutputFile() = default;

    [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
    /// Flushes to the disk and closes.
    [[nodiscard]] virtual bool close() = 0;
};

class Files {
public:
    virtual ~Files() = default;

    /// An absolute path.
    virtual Path working_folder() = 0;

    virtual FileContent read(const Path& file) = 0;
    /// Creates a new file, with the permissions of `replaced` where that exists; null on failure.
    /// It never opens a file that was already there, nor follows a link, so that nothing else
    /// can be written through its name. To replace a file, use `file_save`.
    virtual std::unique_ptr<OutputFile> create(const Path& file, const Path& replaced) = 0;
    /// Looked at after a save of `bytes` bytes under `file` through `temporary` failed.
    virtual SaveObstacle save_obstacle(const Path& file, const Path& temporary,
                                       std::size_t bytes) = 0;
    /// Replaces `to` in one step.
    [[nodiscard]] virtual bool rename(const Path& from, const Path& to) = 0;
    virtual bool remove(const Path& file) = 0;

    /// When the file was last written; nothing when there is no such file.
    virtual std::optional<DateTime> modified(const Path& file) = 0;
    /// The names of the files and folders in a folder, in no order.
    virtual std::vector<std::string> list(const Path& folder) = 0;
};

}  // namespace kadro
