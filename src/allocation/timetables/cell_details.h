// The windows that explain the cell under the cursor of a timetable.
#pragma once

#include "allocation/timetables/element_view.h"

namespace kadro::allocation {

inline constexpr int cell_detail_slot = 11;

/// Below the current window: the lesson in the cell, or else its time request; and the zone that
/// the teacher supervises before it.
void cell_details_show(records::Workspace& workspace, const ElementWeek& week, ElementKind view,
                       WeekTime time);

/// The teachers of the lessons beside their classes, until Escape. Enter goes from one list to the
/// other, which then shows what belongs to the line under the cursor.
void cell_lessons_browse(records::Workspace& workspace, std::span<const CellLesson> lessons,
                         WeekTime time);

}  // namespace kadro::allocation
