// The school as a summary sees it: a copy of the data, in which subjects may be merged into their
// groups and classes into their types. The data themselves are never touched.
#pragma once

#include "data_format/lesson.h"
#include "records/table/record_table.h"

namespace kadro::allocation {

struct Regrouping {
    bool subjects = false;
    /// How many characters of a class's type make its new key; 0 leaves the classes as they are.
    int class_positions = 0;
};

/// Where a lesson line keeps the key that its class had before the regrouping.
inline constexpr Field former_class = lesson_line::home_room;

/// With the run-time flags of `data`, and a last teacher "?" for the lessons that have none yet.
records::RecordTable summary_data_make(const records::RecordTable& data,
                                       const Regrouping& regrouping);

}  // namespace kadro::allocation
