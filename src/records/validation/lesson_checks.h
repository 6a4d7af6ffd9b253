// The validation's rules for lessons and for the rooms that they use.
#pragma once

#include "records/table/record_table.h"
#include "records/validation/remark.h"

namespace kadro::records {

struct LessonCheckOptions {
    bool warn_of_missing_rooms = false;
    bool room_capacities = false;
};

/// Checks a lesson, and repairs what has only one sensible reading. A lesson that is excluded or
/// has option N gets no warnings.
Remarks lesson_checks(RecordTable& data, int head, const LessonCheckOptions& options);

/// A room must not be its own alternative, and the alternative must lie at the same site.
Remarks alternative_room_check(const RecordTable& data, int head);

}  // namespace kadro::records
