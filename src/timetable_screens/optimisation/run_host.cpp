/*
 * Passes the optimiser's requests on to the workbench: files to its data file, windows and
 * announcements to its console, summaries to its printing. It keeps no state of its own apart from
 * the reference to the workbench.
 */
#include "timetable_screens/optimisation/run_host.h"

#include "engine/optimiser/messages.h"
#include "engine/optimiser/run_series.h"
#include "timetable_screens/optimisation/progress_display.h"
#include "timetable_screens/optimisation/valuation_window.h"
#include "timetable_screens/printing/summary/summary_print.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

bool RunHost::run_file_write(engine::Model&, std::string_view file_name) {
    // A refused change ends here before any write is tried. The engine gets the same false for a
    // refusal and for a failed write.
    if (workbench_.change_refused() || !workbench_.data_file().record_store_write(file_name))
        return false;
    // The log hears of a new best run only once its file has been written, so a failed write
    // leaves the log as it was.
    if (file_name == engine::best_run_file)
        workbench_.progress().warnings().best_run_keep();
    return true;
}

void RunHost::valuation_window_show(engine::Model& model, const engine::ValuationReport& report) {
    timetable_screens::valuation_window_show(workbench_.console(), model, report);
}

// The run's display is taken down before the end is announced. Without a prompt the printout is
// not closed here, and later lines can still go to it.
void RunHost::run_end_announce(engine::Model&, engine::RunEnd end) {
    workbench_.progress().run_end_show();
    // What was printed is delivered before the user is asked to look at the result.
    if (end.prompt)
        workbench_.progress().diagnosis_output_end();
    timetable_screens::run_end_announce(workbench_.console(), end);
}

void RunHost::impossible_lesson_show(engine::Model&, engine::LessonId lesson) {
    namespace text = engine::optimiser_msg;
    const WindowScope scope(workbench_.console().windows());
    workbench_.status().ask({text::lesson_impossible, text::advice_to_cancel}, BoxKind::show_only,
                            {.lesson = lesson});
}

void RunHost::timetable_summary_print(engine::Model&, engine::SummaryPrint form) {
    summary_trace_print(workbench_, summary_kinds, form);
}

}  // namespace kadro::timetable_screens
