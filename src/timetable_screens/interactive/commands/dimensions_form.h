// The form in which the user sets the sizes and the contents of the interactive timetable.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// F3. Escape changes nothing.
void dimensions_form_run(InteractiveState& state);

}  // namespace kadro::timetable_screens
