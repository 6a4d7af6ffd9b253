// The small window that names an element, its department and its place in the master data.
#pragma once

#include "engine/model/ids.h"

namespace kadro::timetable_screens {

class Workbench;

inline constexpr int element_info_slot = 12;
/// The place that a layout has once had is kept, so a screen that needs another has its own.
inline constexpr int element_info_layout = 3009;

/// Row and column as in a `WindowRequest`. For anything but a class, a teacher or a room the window
/// is closed, and it does not open where it would hide a text of the windows beneath. The current
/// window does not change.
void element_info_popup_show(Workbench& workbench, engine::ElementRef element, int row, int column,
                             int slot = element_info_slot, int layout = element_info_layout);

}  // namespace kadro::timetable_screens
