// The printout on which an optimisation reports its messages and traces.
#pragma once

#include <string_view>

namespace kadro {
class PrintDriver;
}

namespace kadro::timetable_screens {

class MessagePrintout {
public:
    /// `line` begins with its carriage control. The first line asks where to print; once the user
    /// has declined, lines are dropped until the printout ends. From this line on, the page is at
    /// least `least_width` wide.
    void print_line_send(PrintDriver& printer, std::string_view line, int least_width = 0);
    /// Delivers what was printed, if anything.
    void diagnosis_output_end(PrintDriver& printer);
    /// Whether this printout has asked where to print.
    bool asked() const { return state_ != State::closed; }

private:
    enum class State { closed, open, declined };

    State state_ = State::closed;
};

}  // namespace kadro::timetable_screens
