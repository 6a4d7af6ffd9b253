// The window "Erros e advertências": the warnings of a long run, kept until the user has seen them.
#pragma once

#include <string>
#include <vector>

#include "engine/model/ids.h"

namespace kadro {
class Console;
}

namespace kadro::engine {
struct Model;
}

namespace kadro::timetable_screens {

class WarningLog {
public:
    explicit WarningLog(Console& console) : console_(console) {}

    /// Opens the window with the latest warnings. The current window does not change.
    void window_open();
    /// At the end of a run: a window that has stayed empty only distracts from the result.
    void empty_window_close();
    /// A warning that the log holds already is left out, since the passes of a run repeat them.
    /// `unplaced` names the lesson of a warning that says that a lesson could not be placed.
    void add(const std::string& warning, engine::LessonId unplaced = {});
    bool empty() const { return warnings_.empty(); }
    /// A lesson that a run could not place at first may have found its place later on: what was
    /// said of it no longer holds once it has no period left to place.
    void placed_lessons_drop(const engine::Model& model);

    /// Lets the user page through all warnings, if there are any, and forgets them.
    void review();

    // A series of runs: the warnings are those of the timetable that the user will be left with.

    /// Another run of the series starts from the data file: what the last run reported was about
    /// its own timetable.
    void run_begin();
    /// The run in progress is now the best of the series.
    void best_run_keep() { best_run_ = warnings_; }
    /// The best run comes back: so do its warnings.
    void best_run_restore();

private:
    struct Warning {
        std::string text;
        engine::LessonId unplaced;
    };

    void latest_show();

    Console& console_;
    std::vector<Warning> warnings_;
    std::vector<Warning> best_run_;
};

}  // namespace kadro::timetable_screens
