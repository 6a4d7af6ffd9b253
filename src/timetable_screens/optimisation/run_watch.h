// The timetable that the user watches grow during a run.
#pragma once

#include "engine/model/ids.h"

#include <string>

namespace kadro::timetable_screens {

class Workbench;

class RunWatch {
public:
    enum class Update { never, continuously, on_key };

    Update update = Update::never;

    /// Asks for a kind of timetable and a key, and from then on updates continuously.
    void element_ask(Workbench& workbench);

    /// The element that the user chose, or else the lesson's first of the chosen kind; may be none.
    engine::ElementRef element_for(const Workbench& workbench, engine::LessonId lesson) const;

private:
    ElementKind kind_ = ElementKind::school_class;
    std::string key_;  ///< rather than an id, which would not survive the next load of a series
};

}  // namespace kadro::timetable_screens
