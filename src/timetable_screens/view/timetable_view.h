// The resting screen of main menu II: the timetables of a class, a teacher and a room side by side.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

class Workbench;

/// For a screen that lets the user look something up. It builds itself anew afterwards.
struct ViewEntry {
    /// Shown in the window of its kind, which gets the cursor. None leaves the windows as they
    /// were.
    engine::ElementRef element{};
    engine::PeriodIndex period = engine::no_period;
    /// Shift-F10 leads back to the caller, instead of opening the interactive timetable.
    bool from_interactive = false;
};

/// Returns on Escape, and when a menu command waits.
void timetable_view_run(Workbench& workbench, const ViewEntry& entry = {});

}  // namespace kadro::timetable_screens
