// The stored timetable of one lesson: its PL records unpacked for editing, and packed again.
#pragma once

#include "data_format/placements.h"
#include "data_format/usable_values.h"
#include "records/fields/key_list.h"
#include "records/table/record_table.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kadro::records {

/// One of a lesson's periods of the week.
struct Placement {
    int day = 0;  ///< 0 = not placed
    int period = 0;
    PlacementMark mark = PlacementMark::none;
    std::vector<std::string> rooms = {};  ///< One for each lesson line; empty = no room.

    bool placed() const { return day != 0; }
};

struct PlacementTable {
    int periods = 0;  ///< A week.
    /// Of each lesson line, from 1: lines with the same room share a group. 0 = without a room.
    std::vector<int> room_groups;
    /// The placed periods first. At least `periods`; any beyond that are not packed.
    std::vector<Placement> placements;

    int unplaced() const;
    /// At least 1.
    int room_group_count() const;
    /// The placement at that time, if there is one.
    const Placement* find(int day, int period) const;
};

/// From the records of a lesson, head first; nothing when they are not those of a lesson.
std::optional<PlacementTable> lesson_placements_unpack(std::span<const DataRecord> lesson);
/// From any record of a lesson in the data file.
std::optional<PlacementTable> lesson_placements_unpack(const RecordTable& data, int lesson);

/// The PL records that hold the table.
std::vector<DataRecord> placement_records_build(const PlacementTable& table);
/// Puts them in the place of the lesson's own and renews its count of unplaced periods. False,
/// and nothing changed, when the data file is full.
bool lesson_placements_pack(RecordTable& data, int lesson, const PlacementTable& table);

/// Adds the blank PL records that main menu II needs to store the whole lesson. False when the
/// data file is full.
bool placements_check(RecordTable& data, int head);

/// Takes the lesson off every period that the week does not have, such as those of a day or a
/// period that the week no longer has; the rest of its placements stay. The number of periods
/// taken off, each once however many rooms it had.
int lesson_placements_outside_week_clear(RecordTable& data, int head, const WeekBounds& week);

struct PlacementsTakenOff {
    int lessons = 0;
    int periods = 0;
};
/// The same for every lesson.
PlacementsTakenOff placements_outside_week_clear(RecordTable& data, const WeekBounds& week);

/// Keeps in the count byte of every lesson that is not excluded how many periods are unplaced.
void lesson_placements_recount(RecordTable& data);

}  // namespace kadro::records
