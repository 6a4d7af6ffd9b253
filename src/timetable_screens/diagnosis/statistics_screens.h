// The statistics of the classes' lunch breaks and of the teachers' free days.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// How many classes, or pupils, are at lunch in each period.
void lunch_break_statistics_show(Workbench& workbench);

/// One screen each for whole days, mornings and afternoons.
void free_day_statistics_show(Workbench& workbench);

}  // namespace kadro::timetable_screens
