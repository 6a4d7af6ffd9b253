// The lesson summary, which tells before any optimisation whether an element is overbooked.
#pragma once

#include "data_format/entity.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::main_menu_1 {

void menu1_lesson_summary_show(records::Workspace& workspace, ElementKind kind);
void menu1_lesson_summary_print(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::main_menu_1
