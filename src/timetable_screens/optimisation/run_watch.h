// The timetable that the user watches grow during a run.
#pragma once

#include "engine/model/engine_host.h"

#include <string>

namespace kadro::timetable_screens {

class Workbench;

class RunWatch {
public:
    enum class Update { never, continuously, on_key };

    Update update = Update::never;

    /// Asks for a kind of timetable and a key, and from then on updates continuously.
    void element_ask(Workbench& workbench);

    /// Shows the element that the user chose, or else the first of the chosen kind that the run's
    /// current step names. A step that names none leaves the window as it is, and gives false.
    bool progress_element_show(Workbench& workbench, const engine::MessageValues& step) const;
    static void window_close(Workbench& workbench);

private:
    ElementKind kind_ = ElementKind::school_class;
    std::string key_;  ///< rather than an id, which would not survive the next load of a series
};

}  // namespace kadro::timetable_screens
