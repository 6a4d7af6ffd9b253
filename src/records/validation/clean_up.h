// Clearing a data set for a new start: its timetable, its supervision plan, its lessons.
#pragma once

#include <string_view>

#include "data_format/usable_values.h"

namespace kadro::records {

class RecordTable;

enum class Lessons { all, excluded };

/// Takes the lessons out of the timetable. The run-time flags must be up to date.
void timetable_clear(RecordTable& data, Lessons which);

/// Takes the teachers out of the supervision plan; with a key, only that teacher. The breaks
/// stay, open for someone else.
void supervision_assignments_clear(RecordTable& data, std::string_view teacher = {});

/// Empties one slot of a supervision record, and deletes the record when nothing is left in it.
void supervision_slot_remove(RecordTable& data, int record, int slot);

/// Takes out of the supervision plan the breaks that the week does not have, as a day or a period
/// that the week no longer has leaves them. The number of them that had a teacher.
int supervisions_outside_week_clear(RecordTable& data, const WeekBounds& week);
/// The same for the supervisions of one zone.
int zone_supervisions_outside_week_clear(RecordTable& data, int zone, const WeekBounds& week);

/// Every lesson with its separators, and nothing else.
void all_lessons_delete(RecordTable& data);
void excluded_lessons_delete(RecordTable& data);

}  // namespace kadro::records
