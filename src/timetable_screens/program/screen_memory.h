// What the screens remember about one load of the data file.
#pragma once

#include "timetable_screens/program/work_protocol.h"

namespace kadro::timetable_screens {

/// Made anew at every load, so it is the place for anything that names a lesson, an element or a
/// period.
struct ScreenMemory {
    WorkProtocol work_protocol;
};

}  // namespace kadro::timetable_screens
