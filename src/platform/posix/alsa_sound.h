// Tones on the default sound device.
#pragma once

#include "platform/sound.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace kadro {

/// A thread of its own plays them, from the first tone on, and holds the device only meanwhile.
class AlsaSound : public Sound {
public:
    void tone(int hertz, int milliseconds) override;

private:
    struct Tone {
        int hertz = 0;
        int milliseconds = 0;
    };

    void tones_play(const std::stop_token& stop);
    bool tone_await(const std::stop_token& stop);
    std::optional<Tone> tone_take();

    std::mutex mutex_;
    std::condition_variable_any tone_added_;
    std::deque<Tone> tones_;
    std::jthread player_;
};

}  // namespace kadro
