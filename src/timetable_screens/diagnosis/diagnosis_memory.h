// What the diagnosis screens remember between two visits.
#pragma once

#include <map>

namespace kadro::timetable_screens {

struct DiagnosisMemory {
    std::map<int, int> last_commands;  ///< by the command that opens a list of choices
    bool compared = false;             ///< the marks of a whole comparison are in the model
    bool detail_keys_explained = false;
};

}  // namespace kadro::timetable_screens
