// "CCC - Análise de acasalamentos": the groups of lessons that exclude each other.
#pragma once

namespace kadro::timetable_screens {

class Workbench;

void coupling_analysis_run(Workbench& workbench);

}  // namespace kadro::timetable_screens
