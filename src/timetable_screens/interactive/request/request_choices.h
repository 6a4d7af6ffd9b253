// What the user typed into the forms of the last optimisation request.
#pragma once

#include "timetable_screens/forms/timetable_fields.h"

#include <optional>

namespace kadro::timetable_screens {

struct RangeChoice {
    ElementChoice first{.text = "#1"};
    ElementChoice last{.text = "#9999"};
};

struct RequestChoices {
    int hours_to_place = 0;
    RangeChoice classes;
    RangeChoice subjects;
    int placement_level = 3;

    RangeChoice exchange_classes;
    std::optional<int> exchange_level;  ///< at first that of the data
    bool teachers_free_days_may_move = true;
    bool other_classes_may_change = true;
};

}  // namespace kadro::timetable_screens
