// The week of one class, teacher or room, as the stored placements have it.
#pragma once

#include "allocation/lessons/bulk_changes.h"

#include <compare>
#include <map>
#include <utility>
#include <vector>

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

/// A period of the week, or the break before it. Both count from 1.
struct WeekTime {
    int day = 1;
    int period = 1;

    auto operator<=>(const WeekTime&) const = default;
};

/// A lesson in a cell, by the positions of its records.
struct CellLesson {
    int lesson = records::no_record;
    int line = records::no_record;  ///< The element's own line in it.
    std::string room;               ///< Of that line in this period; may be empty.
    bool shared = false;            ///< It is allowed to collide with other lessons of its classes.
};

class ElementGrid {
public:
    /// In file order; more than one is a collision. A room keeps only the last.
    std::span<const CellLesson> lessons(WeekTime time) const;
    /// The first of them, or null.
    const CellLesson* lesson(WeekTime time) const;
    const std::map<WeekTime, std::vector<CellLesson>>& cells() const { return cells_; }
    /// Each lesson that came to a cell held already, in the order in which they came.
    const std::vector<std::pair<WeekTime, CellLesson>>& collisions() const { return collisions_; }

    /// A lesson that the cell has already is not added again.
    void add(WeekTime time, const CellLesson& lesson);
    void replace(WeekTime time, const CellLesson& lesson) { cells_[time] = {lesson}; }

private:
    std::map<WeekTime, std::vector<CellLesson>> cells_;
    std::vector<std::pair<WeekTime, CellLesson>> collisions_;
};

/// Classes and teachers leave out excluded lessons, and rooms those outside the chosen week. Times
/// outside the week are skipped. The run-time flags must be up to date.
ElementGrid element_grid_build(const records::Workspace& workspace, const Element& element);

/// The position of a line among the lines of its lesson, from 0.
int lesson_line_index(const records::RecordTable& data, int line);

/// The room that a line asks for: its own, or else its fixed one.
std::string wanted_room(const DataRecord& line);

}  // namespace kadro::allocation
