// The four ways in which a print format arranges days, periods and elements in a table.
#pragma once

#include "allocation/printing/printed_week.h"

namespace kadro::allocation {

/// For a format with a table per element, `elements` holds one head. The couplings that the cells
/// show are entered in `couplings`.
GridTable timetable_table_build(const records::Workspace& workspace, const TimetableFormat& format,
                                std::span<const int> elements, int print_day,
                                CouplingTable& couplings);

}  // namespace kadro::allocation
