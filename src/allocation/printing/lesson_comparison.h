// The printout of the lessons that differ between the open data file and another.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

/// Asks for the other file. The classes, teachers and subjects of the lessons that differ are left
/// marked, so that their summaries and timetables can be printed next.
void lessons_compare_print(records::Workspace& workspace);

}  // namespace kadro::allocation
