// Leads the user, or the printer, through the diagnoses that a command stands for.
#pragma once

#include <span>

#include "engine/diagnosis/diagnosis.h"

namespace kadro::timetable_screens {

class Workbench;
struct ListExit;

/// Sets the diagnosis menu, with the items greyed that have nothing to test in this school.
void diagnosis_availability_set(Workbench& workbench);

/// Lasts for one visit of the diagnosis menu.
class DiagnosisRun {
public:
    explicit DiagnosisRun(Workbench& workbench) : workbench_(workbench) {}

    /// Returns after the last diagnosis, on Escape, and when a menu command waits.
    void diagnosis_group_run(int diagnosis_command);

private:
    using Diagnoses = std::span<const engine::Diagnosis* const>;

    void diagnoses_browse(Diagnoses diagnoses);
    void diagnoses_print(Diagnoses diagnoses);
    /// False for a key that leads away from the diagnosis.
    bool function_run(const engine::Diagnosis& diagnosis, const ListExit& exit);

    Workbench& workbench_;
    bool with_timetable_ = false;
};

}  // namespace kadro::timetable_screens
