/*
 * Builds the weekly grid of one element from the stored placements of its lessons. For a class,
 * teacher or subject it starts from the element's own lines and gathers every lesson of a cell,
 * noting collisions. For a room it has to go through all lessons, because the room is matched
 * against the placements themselves, and each cell keeps one line. Both ways go through
 * placements_visit, which drops what lies outside the week.
 */
#include "allocation/timetables/element_grid.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/text.h"
#include "records/entry/chosen_day.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

/// Calls `visit(time, cell_lesson)` for each placement of a line's lesson that lies in the week.
template <typename Visit>
void placements_visit(const records::Workspace& workspace, int line, Visit visit) {
    const RecordTable& data = workspace.data();
    const std::optional<records::PlacementTable> table = lesson_placements_unpack(data, line);
    // A line without a placement table adds nothing to the grid.
    if (!table)
        return;
    const std::size_t index = lesson_line_index(data, line);
    const records::WeekGrid& week = workspace.week_grid();
    // Only the first `periods` entries of the table are placements to be read; the rest are left
    // out.
    for (const records::Placement& placement : std::span(table->placements).first(table->periods)) {
        // Days and periods count from 1. In a week of five days, a placement on day 6 or on day 0
        // is skipped.
        if (placement.day < 1 || placement.day > week.days || placement.period < 1 ||
            placement.period > week.periods)
            continue;
        visit(WeekTime{placement.day, placement.period},
              CellLesson{.lesson = data.entity_head(line),
                         .line = line,
                         .room = index < placement.rooms.size()
                                     ? std::string(trimmed(placement.rooms[index]))
                                     : "",
                         .shared = placement.mark == PlacementMark::shared ||
                                   placement.mark == PlacementMark::fixed_and_shared});
    }
}

void room_grid_fill(ElementGrid& grid, const records::Workspace& workspace, std::string_view room) {
    const RecordTable& data = workspace.data();
    for (const int lesson : data.heads(ElementKind::lesson)) {
        if (lesson_outside_week_test(workspace, lesson))
            continue;
        // Backwards, so that the first line in the room is the one that stays.
        const std::vector<int> lines = records::lesson_lines(data, lesson);
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            placements_visit(workspace, *line, [&](WeekTime time, const CellLesson& placed) {
                // A line without a room of its own matches no room, not even a blank key.
                if (!placed.room.empty() && records::keys_equal(placed.room, room))
                    grid.replace(time, placed);
            });
    }
}

}  // namespace

std::span<const CellLesson> ElementGrid::lessons(WeekTime time) const {
    // A lookup with find leaves the map as it is, so asking for an empty time makes no entry.
    const auto cell = cells_.find(time);
    return cell != cells_.end() ? std::span(cell->second) : std::span<const CellLesson>();
}

const CellLesson* ElementGrid::lesson(WeekTime time) const {
    // The lesson added first speaks for the cell. The pointer leads into the grid and holds only
    // while that cell is unchanged.
    return lessons(time).empty() ? nullptr : &lessons(time).front();
}

void ElementGrid::add(WeekTime time, const CellLesson& lesson) {
    std::vector<CellLesson>& cell = cells_[time];
    // An element can have several lines in one lesson, such as a class with two teachers. These
    // meet at the same time without being a collision, so only the first line is kept.
    if (std::any_of(cell.begin(), cell.end(),
                    [&](const CellLesson& there) { return there.lesson == lesson.lesson; }))
        return;
    // The later lesson is noted as a collision and still joins the cell: three lessons at one time
    // give three entries and two collisions.
    if (!cell.empty())
        collisions_.emplace_back(time, lesson);
    cell.push_back(lesson);
}

ElementGrid element_grid_build(const records::Workspace& workspace, const Element& element) {
    const RecordTable& data = workspace.data();
    ElementGrid grid;
    if (element.kind == ElementKind::room) {
        room_grid_fill(grid, workspace, element.key);
        return grid;
    }
    for (const int line : element_lines(data, element.kind, element.key))
        if (!has_flag(data[data.entity_head(line)], records::RecordFlag::excluded))
            placements_visit(workspace, line, [&](WeekTime time, const CellLesson& placed) {
                grid.add(time, placed);
            });
    return grid;
}

// Counts from 0, to match the rooms of a placement. A line that is not found gives the number of
// lines.
int lesson_line_index(const RecordTable& data, int line) {
    const std::vector<int> lines = records::lesson_lines(data, line);
    return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The line's room goes before its home room. If both are blank the result is empty, which
// lesson_details takes as no wish.
std::string wanted_room(const DataRecord& line) {
    return std::string(trimmed(
        line.text(line.is_blank(lesson_line::room) ? lesson_line::home_room : lesson_line::room)));
}

}  // namespace kadro::allocation
