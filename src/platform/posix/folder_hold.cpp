#include "platform/posix/folder_hold.h"

#include "platform/posix/user_name.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>

namespace kadro {
namespace {

/// Everyone who may work in the folder must be able to say in the file that they hold it.
constexpr mode_t shared_mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
/// Enough for the four lines; anything behind them is not read.
constexpr std::size_t description_size = 512;

bool is_same_file(const struct stat& first, const struct stat& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Not blocking and not following a link, so that a pipe or a link planted under the name cannot
/// hold the program up or lead it elsewhere; a file that another user made is still shared.
Descriptor lock_file_open() {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor file(open(FolderHold::file_name, O_RDWR | O_CREAT | O_EXCL | flags, shared_mode));
    if (file)
        fchmod(file.number(), shared_mode);
    else
        file = Descriptor(open(FolderHold::file_name, O_RDWR | flags));
    if (!file)
        file = Descriptor(open(FolderHold::file_name, O_RDONLY | flags));
    struct stat status {};
    if (!file || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return file;
}

/// The lock file that the control program keeps open, when it is this folder's.
Descriptor handed_down() {
    const char* const number_text = std::getenv(FolderHold::variable);
    if (!number_text || !*number_text)
        return {};
    char* end = nullptr;
    const long number = std::strtol(number_text, &end, 10);
    struct stat handed {};
    struct stat here {};
    if (*end != '\0' || number < 0 || fstat(static_cast<int>(number), &handed) != 0 ||
        lstat(FolderHold::file_name, &here) != 0 || !S_ISREG(here.st_mode) ||
        !is_same_file(handed, here))
        return {};
    Descriptor file(static_cast<int>(number));
    fcntl(file.number(), F_SETFD, FD_CLOEXEC);
    return file;
}

std::string host_name() {
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

void description_write(int file, std::string_view program) {
    const std::string text = user_name_of(getuid()) + '\n' + std::string(program) + '\n' +
                             host_name() + '\n' + std::to_string(getpid()) + '\n';
    if (ftruncate(file, 0) == 0)
        static_cast<void>(pwrite(file, text.data(), text.size(), 0));
}

/// What the holder wrote. Only printable characters are taken: the file is open to everyone.
FolderHolder description_read(int file) {
    std::array<char, description_size> bytes{};
    const ssize_t count = pread(file, bytes.data(), bytes.size(), 0);
    std::array<std::string, 4> lines;
    std::size_t line = 0;
    for (ssize_t at = 0; at < count && line < lines.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]);
        if (byte == '\n')
            ++line;
        else if (byte >= ' ' && byte != 0x7F && lines[line].size() < 64)
            lines[line] += static_cast<char>(byte);
    }
    char* end = nullptr;
    const long process = std::strtol(lines[3].c_str(), &end, 10);
    return {.user = lines[0],
            .program = lines[1],
            .host = lines[2],
            .process =
                *end == '\0' && process > 0 && process < 1 << 30 ? static_cast<int>(process) : 0};
}

}  // namespace

std::optional<FolderHolder> FolderHold::claim(std::string_view program) {
    if (!lock_)
        lock_ = handed_down();
    if (!lock_)
        lock_ = lock_file_open();
    if (!lock_)
        return std::nullopt;
    if (uninterrupted([this] { return flock(lock_.number(), LOCK_EX | LOCK_NB); }) != 0) {
        Descriptor refused = std::move(lock_);
        if (errno != EWOULDBLOCK)
            return std::nullopt;
        return description_read(refused.number());
    }
    description_write(lock_.number(), program);
    return std::nullopt;
}

}  // namespace kadro
