// The printout that lists every element's time requests as short texts.
#pragma once

#include "data_format/entity.h"

#include <string>
#include <vector>

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

/// The lines for the element at a head, without carriage control; none when it has no requests.
std::vector<std::string> menu1_request_print_lines(const records::Workspace& workspace,
                                                   int element);

void menu1_request_list_print(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::main_menu_1
