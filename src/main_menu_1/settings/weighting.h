// The six screens on which the planner says how much each rule of the optimiser matters.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

/// Begins with the screen of a command, and gives the command of the one that was shown last.
int menu1_weighting_edit(records::Workspace& workspace, int command);

}  // namespace kadro::main_menu_1
