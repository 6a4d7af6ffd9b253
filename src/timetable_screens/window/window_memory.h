// What the timetable windows show when they are opened again.
#pragma once

#include "engine/model/ids.h"
#include "timetable_screens/window/window_options.h"

#include <array>

namespace kadro::timetable_screens {

struct WindowContents {
    /// One that names no element yet stands for the first of its kind.
    std::array<engine::ElementRef, most_timetable_windows> elements{
        engine::ClassId{}, engine::TeacherId{}, engine::RoomId{}};
    engine::PeriodIndex cursor = 0;
};

struct WindowMemory {
    WindowContents interactive;
    WindowContents view;
    int last_found_number = 0;  ///< of `element_search`
};

}  // namespace kadro::timetable_screens
