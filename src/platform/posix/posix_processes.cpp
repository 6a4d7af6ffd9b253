/*
 * Starts a module as a child process joined to this program by a socket pair: one end stays in the
 * returned process object, and the other is inherited by the child, which learns its number from
 * an environment variable.
 */
#include "platform/posix/posix_processes.h"

#include "platform/posix/socket_channel.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

namespace kadro {
namespace {

class ChildProcess : public ModuleProcess {
public:
    ChildProcess(pid_t id, Descriptor socket) : id_(id), channel_(std::move(socket)) {}

    HandOverChannel& channel() override { return channel_; }
    void end_wait() override {
        uninterrupted([this] { return waitpid(id_, nullptr, 0); });
    }

private:
    pid_t id_;
    SocketChannel channel_;
};

}  // namespace

std::unique_ptr<ModuleProcess> PosixProcesses::module_start(std::string_view name) {
    std::error_code fault;
    const auto own_program = std::filesystem::read_symlink("/proc/self/exe", fault);
    std::array<int, 2> ends{};
    if (fault || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return nullptr;
    Descriptor own_end(ends[0]);
    const Descriptor module_end(ends[1]);
    // Both ends were made close-on-exec; clearing the flag on this one alone lets it through the
    // exec, while the program's own end does not pass to the child.
    fcntl(module_end.number(), F_SETFD, 0);
    setenv(SocketChannel::variable, std::to_string(module_end.number()).c_str(), true);
    // The module is started whether or not the folder could be held.
    static_cast<void>(folder_hold_.claim());

    std::string program = own_program.parent_path() / name;
    const std::array<char*, 2> arguments{program.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return nullptr;
    return std::make_unique<ChildProcess>(child, std::move(own_end));
}

}  // namespace kadro
