/*
 * Queues tones and plays them as faded sine waves on one background thread. `tone` fills the queue
 * under the mutex and wakes `tones_play`, which opens a `Speaker` for a burst, empties the queue
 * into it and waits again. Destroying an `AlsaSound` stops and joins the thread first, as
 * `player_` is declared last, so the mutex and the queue outlive it.
 */
#include "platform/posix/alsa_sound.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace kadro {
namespace {

void error_ignore(const char*, int, const char*, int, const char*, ...) {}

constexpr int sample_rate = 44100;
constexpr int latency_microseconds = 60'000;
constexpr double amplitude = 6000;
/// A tone swells and dies over this many samples, or it would click.
constexpr int fade_samples = 200;
/// Between two pieces of a tone the player looks whether the program is ending.
constexpr int piece_samples = 2048;
/// A key held down on an error should not leave the beeps running behind for long.
constexpr std::size_t most_waiting_tones = 32;

std::vector<std::int16_t> samples_of(int hertz, int milliseconds) {
    const int count = static_cast<int>(sample_rate / 1000.0 * std::max(milliseconds, 0));
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        // The level climbs from 0 and falls back at the end. A tone too short for both ramps stays
        // quieter: 5 ms give 220 samples, and the middle one, 110, reaches only 110/200 = 0.55.
        const double fade = std::min({i, count - i, fade_samples}) / double{fade_samples};
        // Multiplying from the double onwards keeps `hertz * i` from overflowing an int.
        const double phase = 2 * std::numbers::pi * hertz * i / sample_rate;
        samples[i] = static_cast<std::int16_t>(amplitude * fade * std::sin(phase));
    }
    return samples;
}

/// Silent when there is no device.
class Speaker {
public:
    Speaker() {
        snd_lib_error_set_handler(error_ignore);
        // Opened without blocking, a busy device is no device.
        is_ready_ =
            snd_pcm_open(&device_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0 &&
            snd_pcm_nonblock(device_, false) == 0 &&
            snd_pcm_set_params(device_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                               sample_rate, true, latency_microseconds) == 0;
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() {
        if (is_ready_)
            snd_pcm_drain(device_);
        // The device can be open though not ready, when a later step of the setup or a recovery
        // failed.
        if (device_)
            snd_pcm_close(device_);
    }

    void play(const std::vector<std::int16_t>& samples, const std::stop_token& stop) {
        for (long at = 0; is_ready_ && at < std::ssize(samples) && !stop.stop_requested();) {
            const long count = std::min<long>(piece_samples, std::ssize(samples) - at);
            // With one channel a frame is one sample, so a short write resumes where it stopped.
            // After an error that ALSA recovers from, the same piece is tried again; otherwise
            // this speaker stays silent.
            const long written = snd_pcm_writei(device_, &samples[at], count);
            if (written >= 0)
                at += written;
            else
                is_ready_ = snd_pcm_recover(device_, static_cast<int>(written), true) == 0;
        }
    }

private:
    snd_pcm_t* device_ = nullptr;
    bool is_ready_ = false;
};

}  // namespace

void AlsaSound::tone(int hertz, int milliseconds) {
    const std::lock_guard lock(mutex_);
    if (tones_.size() < most_waiting_tones)
        tones_.push_back({hertz, milliseconds});
    if (!player_.joinable())
        player_ = std::jthread([this](const std::stop_token& stop) { tones_play(stop); });
    tone_added_.notify_one();
}

// After a stop request `play` writes nothing more, so the inner loop just empties the queue. A
// tone that arrives while the speaker drains gets a new speaker.
void AlsaSound::tones_play(const std::stop_token& stop) {
    while (tone_await(stop)) {
        Speaker speaker;
        while (const auto tone = tone_take())
            speaker.play(samples_of(tone->hertz, tone->milliseconds), stop);
    }
}

bool AlsaSound::tone_await(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    tone_added_.wait(lock, stop, [this] { return !tones_.empty(); });
    // A stop wins over tones that still wait.
    return !stop.stop_requested();
}

std::optional<AlsaSound::Tone> AlsaSound::tone_take() {
    const std::lock_guard lock(mutex_);
    if (tones_.empty())
        return std::nullopt;
    const Tone tone = tones_.front();
    tones_.pop_front();
    return tone;
}

}  // namespace kadro
