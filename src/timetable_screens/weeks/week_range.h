// Shows the weeks whose timetable is on the screen, and lets the user choose others.
#pragma once

#include "framework/input/key.h"

#include <string>

namespace kadro::timetable_screens {

class Workbench;

inline constexpr int week_window_slot = 14;

// To bring the grids to the chosen weeks without asking, call `engine::week_selection_apply`.

/// The chosen weeks as the header lines name them; empty when all weeks are alike.
std::string week_range_header(Workbench& workbench);

/// The same in a small window, which stays open. The current window does not change.
void week_range_show(Workbench& workbench, int layout, int row, int column);

/// One step of choosing a week by one of its days: the grids show the week as soon as the day was
/// typed or moved. Returns Escape when the user has finished.
Key week_range_select(Workbench& workbench, int layout, int row, int column);

/// A form for the first and last day, or week type, of a range, which the grids then show. Returns
/// Escape when it was cancelled; when all weeks are alike nothing is asked, and the result is
/// `Key::confirm`.
Key dated_range_form_run(Workbench& workbench, int layout, int row, int column);

}  // namespace kadro::timetable_screens
