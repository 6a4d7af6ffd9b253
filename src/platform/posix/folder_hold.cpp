#include "platform/posix/folder_hold.h"

#include "platform/posix/user_name.h"

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace kadro {
namespace {

/// Everyone who may work in the folder must be able to lock the file, which takes the right to
/// write it.
constexpr mode_t shared_mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

/// The byte that the first program of a hold locks: a control program, or a module started alone.
constexpr off_t first_byte = 0;
/// The byte that a module locks beside the control program that started it, so that it keeps the
/// folder when the control program ends first.
constexpr off_t module_byte = 1;

/// The kinds of lock as the system lists them.
constexpr std::string_view byte_lock_kind = "POSIX";
constexpr std::string_view folder_lock_kind = "FLOCK";

struct flock byte_lock(short type, off_t start, off_t length) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return lock;
}

/// Of a lock that the system gives no process for, as one of another computer may be.
constexpr pid_t unknown_process = INT_MAX;

/// The process whose lock keeps this one from locking the bytes (a length of 0 runs to the end):
/// 0 when none does, -1 when the system keeps no locks there. A process of another computer may
/// be given by a number of its own, or by `unknown_process`.
pid_t byte_holder(int file, off_t start, off_t length = 1) {
    struct flock lock = byte_lock(F_WRLCK, start, length);
    if (uninterrupted([&] { return fcntl(file, F_GETLK, &lock); }) != 0)
        return -1;
    if (lock.l_type == F_UNLCK)
        return 0;
    return lock.l_pid > 0 ? lock.l_pid : unknown_process;
}

bool byte_take(int file, off_t byte) {
    struct flock lock = byte_lock(F_WRLCK, byte, 1);
    return uninterrupted([&] { return fcntl(file, F_SETLK, &lock); }) == 0;
}

std::string host_name() {
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

std::string process_file(pid_t process, std::string_view name) {
    return "/proc/" + std::to_string(process) + '/' + std::string(name);
}

/// The processes that hold a lock of the kind on the file, as the system lists them: nothing
/// where it has no such list. A lock on a network folder that a process of another computer
/// holds is not in it. The inode alone identifies the file, as the device is given in another
/// form where one file system lies over another.
std::vector<pid_t> lock_holders(std::string_view kind, ino_t file) {
    std::vector<pid_t> holders;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, lock_kind, mode, access, device_and_inode;
        long process = 0;
        // A process that waits for a lock is listed behind an arrow.
        if (!(fields >> number >> lock_kind) || lock_kind != kind ||
            !(fields >> mode >> access >> process >> device_and_inode))
            continue;
        const std::size_t colon = device_and_inode.rfind(':');
        if (colon != std::string::npos && process > 0 && process < INT_MAX &&
            device_and_inode.substr(colon + 1) == std::to_string(file))
            holders.push_back(static_cast<pid_t>(process));
    }
    return holders;
}

pid_t parent_of(pid_t process) {
    // The name in the second field is in brackets and may hold blanks of its own.
    std::ifstream status(process_file(process, "stat"));
    std::string line;
    std::getline(status, line);
    std::istringstream fields(line.substr(std::min(line.size(), line.rfind(')') + 1)));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

/// The holder as the system reports it. Its user is the owner of the process, and its program the
/// name that the process runs under; no text that anyone can write says who it is.
FolderHolder holder_named(pid_t process) {
    FolderHolder holder{.host = host_name(), .process = process};
    struct stat status {};
    if (stat(process_file(process, "").c_str(), &status) != 0)
        return holder;
    holder.user = user_name_of(status.st_uid);
    std::ifstream name(process_file(process, "comm"));
    std::getline(name, holder.program);
    return holder;
}

/// The process that holds the lock file's bytes, when the system says that it holds them; an
/// empty holder where it does not, as for a process of another computer.
FolderHolder byte_holder_named(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0)
        return {};
    const std::vector<pid_t> listed = lock_holders(byte_lock_kind, status.st_ino);
    // The module that works beside its control program is the one the user sees.
    for (const pid_t process : {byte_holder(file, module_byte), byte_holder(file, first_byte, 0)})
        if (process > 0 && process != unknown_process &&
            std::ranges::find(listed, process) != listed.end())
            return holder_named(process);
    return {};
}

/// Another process that holds the folder by its shared lock, through a file no longer under the
/// name.
FolderHolder folder_holder_named(int folder) {
    struct stat status {};
    if (fstat(folder, &status) != 0)
        return {};
    std::vector<pid_t> holders;
    for (const pid_t process : lock_holders(folder_lock_kind, status.st_ino))
        if (process != getpid() && (kill(process, 0) == 0 || errno == EPERM))
            holders.push_back(process);
    // The module that works beside its control program is the one the user sees.
    const auto module = std::ranges::find_if(holders, [&](pid_t process) {
        return std::ranges::find(holders, parent_of(process)) != holders.end();
    });
    if (module != holders.end())
        return holder_named(*module);
    return holders.empty() ? FolderHolder{} : holder_named(holders.front());
}

LockFault fault_of(const struct stat& named) {
    if (S_ISDIR(named.st_mode))
        return LockFault::folder;
    if (S_ISLNK(named.st_mode))
        return LockFault::link;
    return LockFault::not_a_file;
}

std::string working_folder() {
    std::array<char, PATH_MAX> folder{};
    return getcwd(folder.data(), folder.size()) ? folder.data() : ".";
}

}  // namespace

bool FolderHold::is_still_named() const {
    struct stat held {};
    struct stat named {};
    return fstat(lock_.number(), &held) == 0 && lstat(file_name, &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FolderClaim FolderHold::claim() {
    FolderClaim claim{.lock_file = working_folder() + '/' + file_name};
    if (lock_ && is_still_named())
        return claim;
    lock_.close();
    folder_.close();

    // Not blocking and not following a link, so that nothing planted under the name can hold the
    // program up or lead it elsewhere.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    struct stat named {};
    if (lstat(file_name, &named) == 0 && !S_ISREG(named.st_mode)) {
        claim.fault = fault_of(named);
        return claim;
    }
    Descriptor file(open(file_name, O_RDWR | O_CREAT | O_EXCL | flags, shared_mode));
    if (file) {
        fchmod(file.number(), shared_mode);
    } else if (errno == EEXIST) {
        file = Descriptor(open(file_name, O_RDWR | flags));
        if (!file && errno == EACCES && lstat(file_name, &named) == 0) {
            claim.fault =
                named.st_uid == geteuid() ? LockFault::protected_file : LockFault::other_users_file;
            claim.file_owner = user_name_of(named.st_uid);
            return claim;
        }
    }
    // Where no file can be made, nothing can be written either, and so nothing can be lost.
    if (!file)
        return claim;
    if (struct stat opened{}; fstat(file.number(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        claim.fault = fault_of(opened);
        return claim;
    }

    const pid_t first = byte_holder(file.number(), first_byte);
    if (first < 0) {
        claim.fault = LockFault::no_locks;
        return claim;
    }
    // The control program that started this module holds the folder for it.
    if (first > 0 && first == getppid()) {
        if (!byte_take(file.number(), module_byte)) {
            claim.holder = byte_holder_named(file.number());
            return claim;
        }
        folder_ = Descriptor(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        static_cast<void>(flock(folder_.number(), LOCK_SH | LOCK_NB));
        lock_ = std::move(file);
        return claim;
    }
    if (first > 0 || byte_holder(file.number(), first_byte, 0) != 0) {
        claim.holder = byte_holder_named(file.number());
        return claim;
    }
    return first_hold_take(std::move(file), std::move(claim));
}

FolderClaim FolderHold::first_hold_take(Descriptor file, FolderClaim claim) {
    if (!byte_take(file.number(), first_byte)) {
        if (errno == EACCES || errno == EAGAIN)
            claim.holder = byte_holder_named(file.number());
        else
            claim.fault = LockFault::no_locks;
        return claim;
    }
    // Every holder shares the lock on the folder. One that is held while nobody holds the file
    // under the name is held through a file that was taken away or replaced.
    Descriptor folder(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder && flock(folder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        claim.fault = LockFault::replaced;
        claim.holder = folder_holder_named(folder.number());
        return claim;
    }
    if (folder)
        static_cast<void>(flock(folder.number(), LOCK_SH | LOCK_NB));
    lock_ = std::move(file);
    folder_ = std::move(folder);
    return claim;
}

}  // namespace kadro
