// The two forms by which the user has a part of the timetable at hand optimised.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Shift-F9. When both forms are confirmed, the running screen ends and the optimisation starts.
void optimisation_request(Workbench& workbench);

}  // namespace kadro::timetable_screens
