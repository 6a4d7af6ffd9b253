// What the interactive timetable remembers from one visit to the next.
#pragma once

#include "timetable_screens/interactive/state/recent_lessons.h"

namespace kadro::timetable_screens {

struct InteractiveMemory {
    engine::LessonId lesson{};
    engine::PeriodIndex period = 0;
    engine::PeriodIndex first_visible = 0;
    RecentLessons recent;
};

}  // namespace kadro::timetable_screens
