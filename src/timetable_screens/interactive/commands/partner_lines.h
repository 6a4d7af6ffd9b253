// Lists the teachers of a class, or the classes of a teacher.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// F9. Those who are easiest to move come first: the partners in lessons that are not coupled, and
/// among them those who are free at the cursor's period.
void partner_lines_show(InteractiveState& state);

}  // namespace kadro::timetable_screens
