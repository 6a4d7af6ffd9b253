// Main menu I's way into the timetable print formats and the times of the periods.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

/// Runs the screen of a command on DRUCK.KZO, and saves the file however the screen is left.
void menu1_print_formats_edit(records::Workspace& workspace, int command);

}  // namespace kadro::main_menu_1
