// What the screens remember about one load of the data file.
#pragma once

#include "timetable_screens/diagnosis/diagnosis_memory.h"
#include "timetable_screens/interactive/request/request_choices.h"
#include "timetable_screens/interactive/state/interactive_memory.h"
#include "timetable_screens/program/work_protocol.h"
#include "timetable_screens/window/window_memory.h"

namespace kadro::timetable_screens {

/// Made anew at every load, so it is the place for anything that names a lesson, an element or a
/// period.
struct ScreenMemory {
    WorkProtocol work_protocol;
    RequestChoices request;
    InteractiveMemory interactive;
    WindowMemory windows;
    DiagnosisMemory diagnosis;
};

}  // namespace kadro::timetable_screens
