// The screen that a module shows while nothing else is going on.
#pragma once

namespace kadro::records {

class Workspace;

/// Draws it, with the main menu bar and a key bar that offers the access key.
void home_screen_show(Workspace& workspace, int title);

/// Waits there until Escape or a menu command. F4 sets the access key.
void start_screen_wait(Workspace& workspace);

}  // namespace kadro::records
