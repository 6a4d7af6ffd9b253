// Tones.
#pragma once

namespace kadro {

class Sound {
public:
    virtual ~Sound() = default;

    /// Returns at once. Tones sound one after the other, or not at all without a sound device.
    virtual void tone(int hertz, int milliseconds) = 0;
};

}  // namespace kadro
