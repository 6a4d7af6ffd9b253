// The button that stops a long print.
#pragma once

#include "framework/program/time_of_day.h"

namespace kadro {

class Console;

/// Appears once the print has lasted into another second, and goes with this object.
class PrintStopButton {
public:
    explicit PrintStopButton(Console& console);
    PrintStopButton(const PrintStopButton&) = delete;
    ~PrintStopButton();

    /// Whether the button or Escape has asked for a stop. It looks once a second.
    bool print_stop_button_check();

private:
    Console& console_;
    SecondTicker ticker_;
};

}  // namespace kadro
