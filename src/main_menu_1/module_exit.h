// The ways out of main menu I. Each returns only when the module stays.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

/// For the commands 500 to 519. Those that do not say where to go ask for it.
void menu1_module_exit(records::Workspace& workspace, int command);

/// Hands the data to main menu II with the request of a command, if they are fit for it.
void menu1_menu2_request_write(records::Workspace& workspace, int command);

}  // namespace kadro::main_menu_1
