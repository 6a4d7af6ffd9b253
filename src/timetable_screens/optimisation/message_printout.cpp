/*
 * Opens the print only when a first line arrives. That line moves the state from closed to open or
 * declined, and only the end of the output moves it back, so the user is asked at most once for
 * each printout.
 */
#include "timetable_screens/optimisation/message_printout.h"

#include "framework/print/print_start.h"

#include <utility>

namespace kadro::timetable_screens {

void MessagePrintout::print_line_send(PrintDriver& printer, std::string_view line,
                                      int least_width) {
    if (state_ == State::closed) {
        state_ = print_start(printer) ? State::open : State::declined;
        if (state_ == State::open)
            printer.print_text_line(" ");
    }
    if (state_ != State::open)
        return;
    if (least_width > printer.line_width())
        printer.line_width_set(least_width);
    printer.print_text_line(line);
}

void MessagePrintout::diagnosis_output_end(PrintDriver& printer) {
    // The state returns to closed even after a refusal, so the next printout asks again.
    if (std::exchange(state_, State::closed) == State::open)
        printer.print_close();
}

}  // namespace kadro::timetable_screens
