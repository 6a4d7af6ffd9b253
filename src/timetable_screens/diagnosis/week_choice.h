// The question for the weeks that a diagnosis, a comparison or an analysis is to look at.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

/// Before a command: asks only when the weeks differ. False when the user backs out.
[[nodiscard]] bool weeks_ask(Workbench& workbench);

/// At the user's wish: tells when there is nothing to choose.
void weeks_choose(Workbench& workbench);

}  // namespace kadro::timetable_screens
