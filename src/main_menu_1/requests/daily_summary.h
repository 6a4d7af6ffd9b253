// The list in which the requests for parts of the day of all classes, teachers or rooms are edited.
#pragma once

#include "data_format/entity.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

void menu1_daily_summary_run(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::main_menu_1
