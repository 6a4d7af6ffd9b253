// The lines of the summary prints: the periods of one day side by side, in a fixed layout.
#pragma once

#include "engine/optimiser/optimiser_host.h"
#include "framework/print/print_line.h"

#include <functional>

namespace kadro::timetable_screens {

class Workbench;

/// The normal form goes element by element, with several lines a day; the compressed one day by
/// day, with one line an element.
using SummaryForm = engine::SummaryPrint;

/// `label` is the day or the key that the line begins with, if any.
using SummarySink = std::function<void(const PrintLine& line, std::string_view label)>;

/// Without the carriage control.
int summary_line_width(const Workbench& workbench);

/// Hands on the timetables of all classes, all teachers or all rooms.
void summary_lines_compose(const Workbench& workbench, ElementKind kind, SummaryForm form,
                           const SummarySink& sink);

// Single lines of the compressed form. Days count from 0, among those with periods.

PrintLine summary_day_heading(const Workbench& workbench, int day_index);
/// Also for a subject or a lesson.
PrintLine timetable_summary_line(const Workbench& workbench, engine::ElementRef element,
                                 int day_index);
/// How the group to which the class belongs uses the day.
PrintLine class_group_summary_line(const Workbench& workbench, engine::ClassId school_class,
                                   int day_index);

}  // namespace kadro::timetable_screens
