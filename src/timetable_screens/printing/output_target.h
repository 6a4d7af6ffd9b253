// Asks where a print of main menu II is to go, and opens that destination.
#pragma once

#include "framework/print/printer_types.h"

#include <string>

namespace kadro::timetable_screens {

class Workbench;

struct OutputChoices {
    std::string left_margin;  ///< blank leaves the margin as it is
    std::string sequence{sequence_name::normal};
    bool in_colour = false;
};

/// The window of the destination form, which is on the screen while this lives. The graphic
/// printer has none.
class OutputTarget {
public:
    static constexpr int slot = 15;

    /// `has_colours` when the print has any to show.
    OutputTarget(Workbench& workbench, bool has_colours);
    OutputTarget(const OutputTarget&) = delete;
    ~OutputTarget();

    /// Shows the form without asking.
    void show(OutputChoices choices) const;
    /// Runs the form, or the start menu of the graphic printer, and opens the destination with the
    /// margin and the control sequence chosen. False when the user gives up.
    [[nodiscard]] bool print_device_prepare(OutputChoices& choices) const;

private:
    bool has_form() const;
    bool destination_ask(OutputChoices& choices) const;

    Workbench& workbench_;
    bool asks_colour_ = false;
};

}  // namespace kadro::timetable_screens
