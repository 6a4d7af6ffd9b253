/*
 * Carries hand-over messages between two processes as packets of one fixed size; the socket keeps
 * packet borders, so one send answers to one receive and no framing is needed. A module first
 * picks up its end through the environment, and from then on both sides convert messages in the
 * same way.
 */
#include "platform/posix/socket_channel.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>

namespace kadro {
namespace {

/// Filled up with zero bytes.
using PacketName = std::array<char, 16>;

/// A message as it travels. Both ends are of one build on one machine.
struct Packet {
    HandOverMessage::Kind kind;
    PacketName module_name;
    PacketName subject;
    LauncherBlock block;
    std::uint8_t module_ran_before;
};

// A text over 16 bytes is cut, and one of exactly 16 has no closing zero, which is why unpacked
// bounds its search.
PacketName packed(std::string_view text) {
    PacketName name{};
    text.copy(name.data(), name.size());
    return name;
}

std::string unpacked(const PacketName& name) {
    return {name.data(), strnlen(name.data(), name.size())};
}

bool is_packet_socket(int descriptor) {
    int type = 0;
    socklen_t size = sizeof type;
    return getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_SEQPACKET;
}

}  // namespace

std::unique_ptr<SocketChannel> SocketChannel::inherited() {
    const char* const number = std::getenv(variable);
    if (!number)
        return nullptr;
    // Text that is no number gives 0, so the socket check decides whether the descriptor is taken.
    const int descriptor = std::atoi(number);
    unsetenv(variable);
    if (!is_packet_socket(descriptor))
        return nullptr;
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    return std::make_unique<SocketChannel>(Descriptor(descriptor));
}

void SocketChannel::send(const HandOverMessage& message) {
    const Packet packet{message.kind, packed(message.module_name), packed(message.subject),
                        message.block, message.module_ran_before};
    uninterrupted([&] { return ::send(socket_.number(), &packet, sizeof packet, MSG_NOSIGNAL); });
}

std::optional<HandOverMessage> SocketChannel::receive() {
    Packet packet{};
    // A closed peer gives 0 and an error -1; neither is the packet's size, so both yield nothing.
    if (uninterrupted([&] { return recv(socket_.number(), &packet, sizeof packet, 0); }) !=
        sizeof packet)
        return std::nullopt;
    return HandOverMessage{packet.kind, unpacked(packet.module_name), unpacked(packet.subject),
                           packet.block, packet.module_ran_before != 0};
}

}  // namespace kadro
