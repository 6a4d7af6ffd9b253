// Compares the timetable with that of another data file.
#pragma once

#include <string_view>

namespace kadro::engine {

class RecordStore;
struct Model;

enum class RoomsCompared { no, yes };

/// Follows a comparison. The default lets it run unwatched.
class ComparisonWatch {
public:
    virtual ~ComparisonWatch() = default;
    /// The key of the element, or the record of the saved file, that the comparison takes up now.
    virtual void key_show(std::string_view /*key*/) {}
};

/// Takes back the marks of the last comparison.
void comparison_marks_clear(Model& model);

/// Marks the classes, teachers and rooms whose timetable differs in the selected weeks
/// (`ElementFlag::changed_by_comparison`), and the cells in which it does (`CellFlag::changed`).
/// Lessons are matched by their numbers, elements by their keys.
void timetable_compare(Model& model, const RecordStore& saved, RoomsCompared rooms,
                       ComparisonWatch& watch);
void timetable_compare(Model& model, const RecordStore& saved, RoomsCompared rooms);

}  // namespace kadro::engine
