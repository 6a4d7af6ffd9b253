#include "timetable_screens/optimisation/run_host.h"

#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

bool RunHost::run_file_write(engine::Model&, std::string_view file_name) {
    return !workbench_.change_refused() && workbench_.data_file().record_store_write(file_name);
}

}  // namespace kadro::timetable_screens
