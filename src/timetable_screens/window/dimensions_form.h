// The form for the number, the size and the contents of the timetable windows.
#pragma once

namespace kadro::timetable_screens {

class TimetableWindowSet;

/// Escape changes nothing. The new sizes hold when the windows are opened again.
void window_dimensions_form_run(TimetableWindowSet& windows);

}  // namespace kadro::timetable_screens
