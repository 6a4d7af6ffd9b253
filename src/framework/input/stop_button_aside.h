// Keeps the stop button of long work out of the way while the work waits for the user.
#pragma once

#include "framework/console.h"

#include <optional>

namespace kadro {

/// Takes the stop button off the screen for as long as it lives, where it would hide what the user
/// is to read or choose, and then puts it back as it was, with the key that a click on it gives.
/// Once the stop has been asked for the button is gone already, and it stays away.
class StopButtonAside {
public:
    explicit StopButtonAside(Console& console)
        : console_(console), button_(console.button(screen_button::stop)) {
        console_.button_remove(screen_button::stop);
    }
    StopButtonAside(const StopButtonAside&) = delete;
    ~StopButtonAside() {
        if (button_)
            console_.button_show(*button_);
    }

private:
    Console& console_;
    std::optional<ScreenButton> button_;
};

}  // namespace kadro
