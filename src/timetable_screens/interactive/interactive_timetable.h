// The interactive timetable: the screen on which the user places, moves and removes lessons by
// hand.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

class Workbench;
struct InteractiveState;

enum class InteractiveOrigin {
    menu,       ///< goes on with the lesson and the period of the last visit
    diagnosis,  ///< starts outside the timetable window
    view,       ///< likewise, and Shift-F10 returns there
};

struct InteractiveEntry {
    InteractiveOrigin origin = InteractiveOrigin::menu;
    engine::LessonId lesson{};  ///< becomes the current lesson
    /// Without a lesson: the class, teacher or room for the first line.
    engine::ElementRef element{};
    engine::PeriodIndex period = engine::no_period;
};

/// Returns on Escape and when a menu command waits. The caller then sets up its own menu bar, key
/// bar and windows again, and selects its weeks anew.
void interactive_timetable_run(Workbench& workbench, const InteractiveEntry& entry = {});

// For the commands that lend the screen to another one, or change its dimensions.

/// Closes the timetable windows, stores the options in the data, and tells the planning dialog.
void interactive_settings_store(InteractiveState& state);
/// Builds the whole screen, with menu and key bar, for the current lesson and period. The planning
/// lines start anew.
void interactive_setup(InteractiveState& state);

}  // namespace kadro::timetable_screens
