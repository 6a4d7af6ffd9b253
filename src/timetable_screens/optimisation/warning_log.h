// The window "Erros e advertências": the warnings of a long run, kept until the user has seen them.
#pragma once

#include <string>
#include <vector>

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

class WarningLog {
public:
    explicit WarningLog(Console& console) : console_(console) {}

    /// Opens the window with the latest warnings. The current window does not change.
    void window_open();
    /// At the end of a run: a window that has stayed empty only distracts from the result.
    void empty_window_close();
    /// A warning that the log holds already is left out, since every run of a series repeats them.
    void add(const std::string& warning);
    bool empty() const { return warnings_.empty(); }

    /// Lets the user page through all warnings, if there are any, and forgets them.
    void review();

private:
    void latest_show();

    Console& console_;
    std::vector<std::string> warnings_;
};

}  // namespace kadro::timetable_screens
