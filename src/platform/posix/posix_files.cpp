#include "platform/posix/posix_files.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/folder_hold.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/user_name.h"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace kadro {
namespace {

class PosixOutputFile : public OutputFile {
public:
    explicit PosixOutputFile(Descriptor file) : file_(std::move(file)) {}

    bool write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written =
                uninterrupted([&] { return ::write(file_.number(), bytes.data(), bytes.size()); });
            if (written <= 0)
                return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool close() override {
        // A device or a pipe has nothing to flush and says so with EINVAL.
        const bool flushed = fsync(file_.number()) == 0 || errno == EINVAL;
        return file_.close() && flushed;
    }

private:
    Descriptor file_;
};

Path folder_or_current(const Path& folder) {
    return folder.empty() ? Path(".") : folder;
}

/// As the user knows it: "." names no folder in a message.
Path whole_folder(const Path& folder) {
    std::error_code ignored;
    Path whole = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (whole.empty())
        return folder;
    return whole.has_filename() ? whole : whole.parent_path();
}

/// Makes a new name in a folder outlast a power cut.
void folder_flush(const Path& folder) {
    if (const Descriptor opened{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        fsync(opened.number());
}

/// A plain file of the user's own that has no other name, as a save that was cut off leaves.
bool is_leftover(const Path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == geteuid() && status.st_nlink == 1;
}

/// The file whose lock holds the data folder, under whatever name it is reached. A lock of that
/// kind goes when the process closes any descriptor of the file, so no screen may read it, nor put
/// another file in its place.
bool is_folder_lock(const Path& file) {
    struct stat named {};
    struct stat lock {};
    return stat(file.c_str(), &named) == 0 && stat(FolderHold::file_name, &lock) == 0 &&
           named.st_dev == lock.st_dev && named.st_ino == lock.st_ino;
}

}  // namespace

bool folder_lets_replace(uid_t user, uid_t file_owner, mode_t folder_mode, uid_t folder_owner) {
    return (folder_mode & S_ISVTX) == 0 || user == 0 || user == file_owner || user == folder_owner;
}

SaveObstacle PosixFiles::save_obstacle(const Path& file, const Path& temporary, std::size_t bytes) {
    using Kind = SaveObstacle::Kind;
    const Path folder = folder_or_current(file.parent_path());
    if (struct stat status{}; stat(file.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return {Kind::folder, file};
        if (!S_ISREG(status.st_mode))
            return {Kind::not_a_file, file};
        struct stat holder {};
        const bool replaceable =
            stat(folder.c_str(), &holder) != 0 ||
            folder_lets_replace(geteuid(), status.st_uid, holder.st_mode, holder.st_uid);
        if (access(file.c_str(), W_OK) != 0 || !replaceable)
            return status.st_uid == geteuid()
                       ? SaveObstacle{Kind::read_only_file, file}
                       : SaveObstacle{Kind::other_users_file, file, user_name_of(status.st_uid)};
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Kind::no_folder : Kind::folder_protected,
                whole_folder(folder)};
    if (struct stat status{}; lstat(temporary.c_str(), &status) == 0 && !is_leftover(temporary))
        return {Kind::name_taken, temporary};
    // Some room is needed beside the file's bytes for the folder's own bookkeeping.
    constexpr std::size_t margin = 65536;
    if (struct statvfs disk{};
        statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail * disk.f_frsize < bytes + margin)
        return {Kind::disk_full, whole_folder(folder)};
    return {};
}

Path PosixFiles::working_folder() {
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

FileContent PosixFiles::read(const Path& file) {
    if (is_folder_lock(file))
        return {ReadStatus::failed};
    // Not blocking, so that a pipe under the name cannot hold the module up before it is refused.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!input)
        return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : ReadStatus::failed};
    if (struct stat status{}; fstat(input.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return {ReadStatus::failed};
    constexpr std::size_t block_size = 65536;
    std::string bytes;
    for (std::array<char, block_size> block;;) {
        const ssize_t count =
            uninterrupted([&] { return ::read(input.number(), block.data(), block.size()); });
        if (count < 0)
            return {ReadStatus::failed};
        if (count == 0)
            return {ReadStatus::ok, std::move(bytes)};
        bytes.append(block.data(), count);
    }
}

std::unique_ptr<OutputFile> PosixFiles::create(const Path& file, const Path& replaced) {
    const auto create_new = [&] {
        return Descriptor(
            open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, DEFFILEMODE));
    };
    Descriptor output = create_new();
    if (!output && errno == EEXIST && is_leftover(file) && unlink(file.c_str()) == 0)
        output = create_new();
    if (!output)
        return nullptr;
    // Through the open file, so that the permissions reach nothing but the new file.
    if (struct stat old{}; stat(replaced.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
                           fchmod(output.number(), old.st_mode & ACCESSPERMS) != 0) {
        unlink(file.c_str());
        return nullptr;
    }
    return std::make_unique<PosixOutputFile>(std::move(output));
}

bool PosixFiles::rename(const Path& from, const Path& to) {
    if (is_folder_lock(to))
        return false;
    if (struct stat replaced{}; stat(to.c_str(), &replaced) == 0 &&
                                (!S_ISREG(replaced.st_mode) || access(to.c_str(), W_OK) != 0))
        return false;
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    folder_flush(folder_or_current(to.parent_path()));
    return true;
}

bool PosixFiles::remove(const Path& file) {
    return unlink(file.c_str()) == 0;
}

std::optional<DateTime> PosixFiles::modified(const Path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return std::nullopt;
    return local_time(status.st_mtime);
}

std::vector<std::string> PosixFiles::list(const Path& folder) {
    std::vector<std::string> names;
    std::error_code fault;
    for (std::filesystem::directory_iterator entry(folder_or_current(folder), fault), end;
         !fault && entry != end; entry.increment(fault))
        names.push_back(entry->path().filename().string());
    return names;
}

}  // namespace kadro
