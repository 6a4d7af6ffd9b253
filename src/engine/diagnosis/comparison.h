// Compares the timetable with that of another data file.
#pragma once

namespace kadro::engine {

class RecordStore;
struct Model;

enum class RoomsCompared { no, yes };

/// Takes back the marks of the last comparison.
void comparison_marks_clear(Model& model);

/// Marks the classes, teachers and rooms whose timetable differs in the selected weeks
/// (`ElementFlag::changed_by_comparison`), and the cells in which it does (`CellFlag::changed`).
/// Lessons are matched by their numbers, elements by their keys.
void timetable_compare(Model& model, const RecordStore& saved, RoomsCompared rooms);

}  // namespace kadro::engine
