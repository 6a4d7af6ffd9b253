// The command that optimises the use of rooms, with its two questions.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

void room_use_command_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
