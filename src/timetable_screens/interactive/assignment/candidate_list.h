// The list of teachers or rooms in the detail window, from which the user picks one.
#pragma once

#include "engine/model/ids.h"

#include <string>
#include <vector>

namespace kadro::timetable_screens {

struct InteractiveState;

struct CandidateList {
    std::vector<engine::ElementRef> entries;  ///< not empty; "none" is shown as "?"
    int preferred = 0;                        ///< so many at the start stand out
    std::string title;
};

struct CandidatePick {
    engine::ElementRef element{};  ///< the last under the cursor
    bool chosen = false;
};

/// The timetable windows show the week of the candidate under the cursor. Enter or a second click
/// chooses it; Escape or a click elsewhere does not.
CandidatePick candidate_pick(InteractiveState& state, const CandidateList& list);

}  // namespace kadro::timetable_screens
