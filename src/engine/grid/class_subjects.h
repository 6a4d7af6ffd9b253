// Keeps count of how each subject is spread over the week of each class.
#pragma once

#include "engine/model/model.h"

namespace kadro::engine {

/// Counts one period in or out. `spans_breaks`: a double period may have a break in its middle.
void item_spread_add(ItemSpread& spread, const TimeGrid& grid, PeriodIndex period,
                     bool spans_breaks);
void item_spread_remove(ItemSpread& spread, const TimeGrid& grid, PeriodIndex period,
                        bool spans_breaks);

enum class ItemChange { add, remove };

/// Counts one period of the lesson in or out of each of its items.
void class_subject_items_update(Model& model, const LessonRecord& lesson, PeriodIndex period,
                                ItemChange change);

/// Whether `lesson` at `period` would make a double period that a subject of one of its classes
/// does not allow, when it leaves `from` for it and `partner` takes its place there.
bool unwanted_double_find(const Model& model, const LessonRecord& lesson, PeriodIndex period,
                          PeriodIndex from = no_period, const LessonRecord* partner = nullptr);

enum class DoubleMarks { clear, set };

/// Clears or sets the double-period marks of the lesson's items in their classes' cells, on the day
/// in which `period` lies.
void class_subject_marks_refresh(Model& model, const LessonRecord& lesson, PeriodIndex period,
                                 DoubleMarks marks);

}  // namespace kadro::engine
