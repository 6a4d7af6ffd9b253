// The button with which the user stops long work.
#pragma once

#include "framework/input/key.h"
#include "framework/program/time_of_day.h"

namespace kadro {

class Console;

/// Stands at the lower right of the screen for as long as it lives.
class StopButton {
public:
    /// A click on it gives `key`, for work that polls by itself.
    StopButton(Console& console, int message, Key key = Key::escape);
    StopButton(const StopButton&) = delete;
    ~StopButton();

    /// Whether the button, its key or Escape has asked for a stop. It looks once a second, so it
    /// can be called for every step.
    bool stop_button_poll();

private:
    Console& console_;
    Key key_;
    SecondTicker ticker_;
    bool stop_requested_ = false;
};

}  // namespace kadro
