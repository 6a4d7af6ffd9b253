#include "platform/posix/posix_launcher_link.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

namespace kadro {
namespace {

using Kind = HandOverMessage::Kind;

/// The data folder that the module works in, as a name for its lock: a module keeps a second
/// instance out of its own folder only, so that two schools can be open side by side.
std::string data_folder_tag() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error)
        folder = std::filesystem::weakly_canonical(folder, error);
    // FNV-1a, so that every build of the programs finds the same name for the same folder.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : folder.native()) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(hash));
    return tag;
}

/// In a shared folder, someone else's file or link of that name must not pass for the lock.
Descriptor lock_file_open(const std::string& folder, std::string_view module_name) {
    const std::string path = folder + "/kadro-" + std::to_string(getuid()) + '-' +
                             std::string(module_name) + '-' + data_folder_tag() + ".lock";
    Descriptor file(
        open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (!file || fstat(file.number(), &status) != 0 || status.st_uid != geteuid())
        return {};
    return file;
}

}  // namespace

bool PosixLauncherLink::instance_claim(std::string_view module_name) {
    if (const char* const folder = std::getenv("XDG_RUNTIME_DIR"); folder && *folder)
        lock_ = lock_file_open(folder, module_name);
    if (!lock_)
        lock_ = lock_file_open("/tmp", module_name);
    // Only a lock that is really held keeps the user from working.
    return !lock_ || flock(lock_.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void PosixLauncherLink::launcher_link_accept(std::string_view module_name) {
    if (!channel_)
        return;
    const auto initiate = channel_->receive();
    if (!initiate || !initiate->is(Kind::initiate, HandOverMessage::topic) ||
        initiate->module_name != module_name)
        return;
    channel_->send({Kind::acknowledge, initiate->module_name, initiate->subject});
    if (auto data = channel_->receive(); data && data->is(Kind::data, HandOverMessage::block_item))
        offer_ = std::move(data);
}

void PosixLauncherLink::launcher_exit_notify(ModuleCode next) {
    if (!offer_)
        return;
    offer_->block.next_module_set(next);
    channel_->send({.kind = Kind::data,
                    .subject = std::string(HandOverMessage::end_item),
                    .block = offer_->block});
}

}  // namespace kadro
