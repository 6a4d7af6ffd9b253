// The texts around the cells of a printed timetable: its title line, and the labels of the periods.
#pragma once

#include "timetable_screens/printing/grid/grid_row.h"

namespace kadro::timetable_screens {

/// The format's heading fields for an element, after an empty line.
PrintLine element_heading_line(const FormatJob& job, engine::ElementRef element);

/// The label above the cells of a period of the day, as much of it as suits their width.
std::string period_column_label(const FormatSettings& settings, int period);
/// "01 08.00-08.45"
std::string period_full_label(const FormatSettings& settings, int period);

/// Writes the label of a period of the day down the lines of its row.
void period_row_label_put(GridRow& row, int position, const FormatSettings& settings, int period);

}  // namespace kadro::timetable_screens
