// The steps that the shapes of a printed timetable have in common.
#pragma once

#include "timetable_screens/printing/grid/grid_layout.h"
#include "timetable_screens/printing/grid/grid_row.h"

namespace kadro::timetable_screens {

/// The first place inside the frame of the label column.
inline constexpr int label_position = 2;

/// The room for an empty line, the title, a rule and the column labels; more in large type.
inline int timetable_heading_lines(const FormatJob& job) {
    return job.printer().uses_graphic_printer() ? 6 : 4;
}

inline GridRow empty_row(const FormatSettings& settings, const GridLayout& layout) {
    return {layout.rule(), layout.frame(), settings.cell_height};
}

/// Prints a heading line that the graphic printer sets large.
inline void band_print(PageControl& pages, PrintLine line,
                       Placement placement = Placement::whole_runs) {
    line.kind = LineKind::band;
    line.placement = placement;
    pages.line_print(std::move(line));
}

}  // namespace kadro::timetable_screens
