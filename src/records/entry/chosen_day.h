// What the chosen day of the school year means for dated lessons and for printouts.
#pragma once

#include <string>

#include "records/table/record_table.h"

namespace kadro::records {

class Workspace;

/// The number of the validity period of the lesson to which a record belongs; 0, the whole year,
/// when it is not dated.
int lesson_period_select(const RecordTable& data, int record);

/// Whether a day is chosen on which that lesson does not take place.
bool lesson_outside_week_test(const Workspace& workspace, int record);

/// Before timetables are printed: the chosen day if the user wants it to apply, otherwise 0.
int print_day_confirm(Workspace& workspace);

/// The print day as "dd.mm." for the headings; empty for 0.
std::string print_day_text(const Workspace& workspace, int print_day);

}  // namespace kadro::records
