// The general data of the school, as main menu I shows them.
#pragma once

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

void menu1_establishment_form(records::Workspace& workspace);

}  // namespace kadro::main_menu_1
