// "Diagnóstico global": the teachers or classes with the worst timetables, and their worst periods.
#pragma once

#include "data_format/entity.h"

namespace kadro::timetable_screens {

class Workbench;

/// `kind` is teacher or class.
void global_diagnosis_show(Workbench& workbench, ElementKind kind);

}  // namespace kadro::timetable_screens
