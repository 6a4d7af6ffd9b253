/*
 * Prints the summaries of classes, teachers and rooms, and writes the same lines into the printout
 * of a run. For a command, `summary_print_run` applies the week selection, has `OutputTarget` open
 * the destination and then gives each kind its own `PageControl`, which receives the composed
 * lines while their labels run through on the screen. The trace functions ask for no destination
 * and deal out no pages, but pass the text of the lines on to the printout of the progress
 * display.
 */
#include "timetable_screens/printing/summary/summary_print.h"

#include "engine/weeks/week_selection.h"
#include "timetable_screens/optimisation/progress_display.h"
#include "timetable_screens/printing/messages.h"
#include "timetable_screens/printing/output_target.h"
#include "timetable_screens/printing/page_control.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int fewest_periods_for_small_type = 21;
constexpr int small_type_width = 156;

/// Where the labels of the lines run through while they are printed.
namespace progress_area {
constexpr int first_row = 2;
constexpr int rows = 5;
constexpr int column = 3;
}  // namespace progress_area

void line_width_choose(Workbench& workbench) {
    PrintDriver& printer = workbench.printer();
    // With 20 periods the last cell starts at 124 and the line keeps normal type, with 21 it would
    // start at 130 and the compressed sequence is sent. In normal type the width never falls below
    // the usual one.
    if (workbench.model().periods.periods_per_day < fewest_periods_for_small_type)
        return printer.line_width_set(std::max(summary_line_width(workbench), usual_line_width));
    printer.control_sequence_send(sequence_name::compressed);
    printer.line_width_set(small_type_width);
}

void summary_print_run(Workbench& workbench, SummaryForm form) {
    Console& console = workbench.console();
    PrintDriver& printer = workbench.printer();
    engine::week_selection_apply(workbench.model());
    workbench.menu2_header_show(print_text::screen_title);
    // Lives to the end of the function, so the window is closed only after the print. A summary
    // has no colours, hence the colour question is not asked.
    const OutputTarget target(workbench, false);
    if (OutputChoices output; !target.print_device_prepare(output))
        return;

    int labels_shown = 0;
    const auto label_show = [&](std::string_view label) {
        const WindowScope scope(console.windows(), whole_screen);
        // The labels fill rows 2 to 6 in turn, and the sixth starts again at row 2. An empty label
        // takes no row, and once the printer is stopped the display stands still.
        if (!label.empty() && !printer.stopped())
            console.field_show(label,
                               progress_area::first_row + labels_shown++ % progress_area::rows,
                               progress_area::column, key_width);
    };
    for (const ElementKind kind : summary_kinds) {
        if (workbench.model().count(kind) == 0)
            continue;
        // The kind before may have left a wider line. The header is built and printed at the usual
        // width, and only then is the width for the timetable lines chosen.
        printer.line_width_set(usual_line_width);
        // A new object for each kind starts the page numbers at 1 again, and its first advance
        // begins a page.
        PageControl pages(printer, {}, usual_line_width);
        pages.timetable_page_advance();
        line_width_choose(workbench);
        summary_lines_compose(workbench, kind, form, [&](const PrintLine& line, auto label) {
            label_show(label);
            pages.line_print(line);
        });
    }
    printer.print_close();
}

}  // namespace

void timetable_summary_print(Workbench& workbench) {
    summary_print_run(workbench, SummaryForm::normal);
}

void timetable_summary_print_compressed(Workbench& workbench) {
    summary_print_run(workbench, SummaryForm::compressed);
}

void summary_trace_print(Workbench& workbench, std::span<const ElementKind> kinds,
                         SummaryForm form) {
    for (const ElementKind kind : kinds)
        if (workbench.model().count(kind) > 0)
            summary_lines_compose(workbench, kind, form,
                                  [&](const PrintLine& line, std::string_view) {
                                      summary_trace_line_print(workbench, line);
                                  });
}

void summary_trace_line_print(Workbench& workbench, const PrintLine& line) {
    workbench.progress().printout().print_line_send(workbench.printer(), line.text,
                                                    summary_line_width(workbench));
}

}  // namespace kadro::timetable_screens
