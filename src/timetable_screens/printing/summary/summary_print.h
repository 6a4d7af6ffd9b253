// Prints all timetables in the fixed layout of the summaries.
#pragma once

#include "timetable_screens/printing/summary/summary_lines.h"

#include <span>

namespace kadro::timetable_screens {

inline constexpr ElementKind summary_kinds[] = {ElementKind::school_class, ElementKind::teacher,
                                                ElementKind::room};

/// The commands: they ask for the destination, and begin a page for each kind of element.
void timetable_summary_print(Workbench& workbench);
void timetable_summary_print_compressed(Workbench& workbench);

/// For the traces of a run, which go onto its printout of messages.
void summary_trace_print(Workbench& workbench, std::span<const ElementKind> kinds,
                         SummaryForm form);
void summary_trace_line_print(Workbench& workbench, const PrintLine& line);

}  // namespace kadro::timetable_screens
