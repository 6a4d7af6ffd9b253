// The window with a teacher's qualifications, and their printout.
#pragma once

#include "framework/input/key.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

inline constexpr int qualification_slot = 6;

/// Opens the window for the teacher at a position, and leaves it open.
void qualifications_show(records::Workspace& workspace, int teacher);

/// Edits the first twelve; any further ones stay as they are. Gives the key that ended it. It takes
/// the key bar.
Key qualifications_edit(records::Workspace& workspace, int teacher);

void qualifications_print(records::Workspace& workspace);

}  // namespace kadro::allocation
