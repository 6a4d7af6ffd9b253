// The columns of main menu I's lists: those that shape a timetable come first.
#pragma once

#include "records/dictionary/field_map.h"

namespace kadro::main_menu_1 {

/// A kind's map of the data dictionary with this module's choice and order of columns.
records::FieldMap list_layout_apply(records::FieldMap map);

}  // namespace kadro::main_menu_1
