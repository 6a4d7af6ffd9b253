// Serves the optimiser with the files and windows of main menu II.
#pragma once

#include "engine/optimiser/optimiser_host.h"

namespace kadro::timetable_screens {

class Workbench;

// Holds only a reference, so the workbench must outlive the host.
class RunHost : public engine::OptimiserHost {
public:
    explicit RunHost(Workbench& workbench) : workbench_(workbench) {}

    // False means that the file was not written, whether changes are refused or the write itself
    // failed.
    bool run_file_write(engine::Model& model, std::string_view file_name) override;
    void valuation_window_show(engine::Model& model,
                               const engine::ValuationReport& report) override;
    // With `end.prompt` set, this returns only after the user has pressed Enter or Escape.
    void run_end_announce(engine::Model& model, engine::RunEnd end) override;
    void impossible_lesson_show(engine::Model& model, engine::LessonId lesson) override;
    void timetable_summary_print(engine::Model& model, engine::SummaryPrint form) override;

private:
    Workbench& workbench_;
};

}  // namespace kadro::timetable_screens
