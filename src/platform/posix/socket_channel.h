// The hand-over channel: a socket pair, one end of which the module inherits.
#pragma once

#include "platform/hand_over.h"
#include "platform/posix/descriptor.h"

#include <memory>

namespace kadro {

class SocketChannel : public HandOverChannel {
public:
    /// The environment variable that tells a module the number of its end.
    static constexpr const char* variable = "KADRO_LAUNCHER_CHANNEL";

    explicit SocketChannel(Descriptor socket) : socket_(std::move(socket)) {}

    /// The end that a control program left for this process, or null. No child gets it in turn.
    static std::unique_ptr<SocketChannel> inherited();

    void send(const HandOverMessage& message) override;
    std::optional<HandOverMessage> receive() override;

private:
    Descriptor socket_;
};

}  // namespace kadro
