// The screen on which the lesson summary's format for classes, teachers or rooms is typed.
#pragma once

#include "data_format/entity.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

void menu1_summary_format_edit(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::main_menu_1
