/*
 * Turns the slots of a lesson's placement records into a list of periods with a room for each
 * lesson line, and back again. A period takes one slot for each room group, next to each other, so
 * unpacking folds a run of equal times into one Placement and packing spreads it out in the same
 * order. The head's count byte holds the number of unplaced periods and has to be renewed whenever
 * slots change. Packing does so itself, while clearing for a new week edits the slots in place and
 * leaves it to a recount at the end.
 */
#include "records/lessons/placement_table.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>
#include <set>
#include <string>

namespace kadro::records {
namespace {

// Rounds up: no slots need no record, slot_count of them fill one, and one more starts a second.
int records_for_slots(int slots) {
    return (slots + placement_line::slot_count - 1) / placement_line::slot_count;
}

std::vector<int> room_groups_of(std::span<const DataRecord> lesson) {
    KeyList rooms;
    std::vector<int> groups;
    for (const DataRecord& line : lesson) {
        if (!line.is(lesson_line::code))
            continue;
        // A line without a room of its own is grouped by its home room, so it can share a group
        // with a line that names that room outright.
        const Field room =
            line.is_blank(lesson_line::room) ? lesson_line::home_room : lesson_line::room;
        // Shifts the list positions so that a line without a room gets 0 and the first room 1.
        // Rooms A, B, A give the groups 1, 2, 1.
        groups.push_back(rooms.key_list_add(line.text(room)) - KeyList::absent);
    }
    return groups;
}

/// Takes the slots in order. Those of one period follow each other, one for each room group.
class SlotReader {
public:
    // Keeps a reference, so the table must outlive the reader, and its room groups must be
    // complete before the first slot is read.
    explicit SlotReader(PlacementTable& table) : table_(table) {}

    void read(const DataRecord& record, int slot) {
        const int day = record.number(placement_line::day(slot));
        const int period = record.number(placement_line::period(slot));
        if (day == 0 || period == 0)
            return;
        std::vector<Placement>& placements = table_.placements;
        // Only the latest placement is compared. The same time met again after a different one
        // therefore starts a second placement.
        if (placements.empty() || placements.back().day != day ||
            placements.back().period != period) {
            // The mark comes from the first slot of the period; those of its other slots are not
            // looked at.
            const auto mark = PlacementMark{record.character(placement_line::mark(slot))};
            placements.push_back({day, period, mark, {table_.room_groups.size(), std::string()}});
            group_ = 0;
        }
        // Counted before the room is tested, so a slot with a blank room still uses up its group
        // and the next slot's room reaches the right lines.
        ++group_;
        if (record.is_blank(placement_line::room(slot)))
            return;
        for (std::size_t line = 0; line < table_.room_groups.size(); ++line) {
            if (table_.room_groups[line] == group_)
                placements.back().rooms[line] = record.text(placement_line::room(slot));
        }
    }

private:
    PlacementTable& table_;
    int group_ = 0;
};

std::string_view group_room(const PlacementTable& table, const Placement& placement, int group) {
    // A placement may hold fewer rooms than there are lines, even none, as a default one does.
    const std::size_t lines = std::min(table.room_groups.size(), placement.rooms.size());
    for (std::size_t line = 0; line < lines; ++line) {
        if (table.room_groups[line] == group && !is_blank(placement.rooms[line]))
            return placement.rooms[line];
    }
    return {};
}

/// The rooms that main menu II will tell apart, for which the placeholders count as none.
int distinct_room_count(std::span<const DataRecord> lesson) {
    KeyList rooms;
    for (const DataRecord& line : lesson) {
        if (!line.is(lesson_line::code))
            continue;
        const std::string_view room = line.text(lesson_line::room);
        // Here a placeholder gives way to the home room, whereas room_groups_of tests for plain
        // blanks, so the two can arrive at different numbers of rooms.
        rooms.key_list_add(key_blank_test(room) ? line.text(lesson_line::home_room) : room);
    }
    return rooms.key_list_count();
}

bool is_placement(const DataRecord& record) {
    return record.is(placement_line::code);
}

}  // namespace

int PlacementTable::unplaced() const {
    const auto placed = std::ranges::count_if(placements, &Placement::placed);
    // With 5 periods and 3 placed, 2 remain. More placements than periods give 0 and not a
    // negative count.
    return std::max(periods - static_cast<int>(placed), 0);
}

int PlacementTable::room_group_count() const {
    // The maximum of an empty range is undefined, hence the test before it. The outer maximum
    // covers lessons whose lines all have group 0.
    return room_groups.empty() ? 1 : std::max(std::ranges::max(room_groups), 1);
}

// The pointer leads into `placements` and is lost when that vector grows or is replaced.
const Placement* PlacementTable::find(int day, int period) const {
    const auto found = std::ranges::find_if(placements, [&](const Placement& placement) {
        return placement.day == day && placement.period == period;
    });
    return found == placements.end() ? nullptr : &*found;
}

std::optional<PlacementTable> lesson_placements_unpack(std::span<const DataRecord> lesson) {
    if (lesson.empty() || !lesson.front().is(lesson_head::code))
        return std::nullopt;
    PlacementTable table{.periods = lesson.front().number(lesson_head::periods),
                         .room_groups = room_groups_of(lesson),
                         .placements = {}};
    SlotReader reader(table);
    for (const DataRecord& record : lesson) {
        for (int slot = 0; is_placement(record) && slot < placement_line::slot_count; ++slot)
            reader.read(record, slot);
    }
    // Fills up with unplaced periods, each with an empty room for every line, so an editor finds
    // an entry for each period. Surplus placements stay in the list.
    while (std::ssize(table.placements) < table.periods)
        table.placements.push_back({.rooms = {table.room_groups.size(), std::string()}});
    return table;
}

std::optional<PlacementTable> lesson_placements_unpack(const RecordTable& data, int lesson) {
    return lesson_placements_unpack(data.entity(lesson));
}

std::vector<DataRecord> placement_records_build(const PlacementTable& table) {
    const int groups = table.room_group_count();
    const int slots = table.periods * groups;
    std::vector records(static_cast<std::size_t>(records_for_slots(slots)),
                        DataRecord(placement_line::code));
    // Dividing by the groups gives the placement and the remainder the group: with 2 groups, index
    // 5 is the third placement, group 2. The second condition leaves the remaining slots blank
    // when the list is shorter than `periods`.
    for (int index = 0; index < slots && index / groups < std::ssize(table.placements); ++index) {
        const Placement& placement = table.placements[static_cast<std::size_t>(index / groups)];
        // The slots of an unplaced period stay blank but keep their place; SlotReader passes over
        // them.
        if (!placement.placed())
            continue;
        const int slot = index % placement_line::slot_count;
        records[static_cast<std::size_t>(index / placement_line::slot_count)]
            .set_number(placement_line::day(slot), placement.day)
            .set_number(placement_line::period(slot), placement.period)
            .set(placement_line::room(slot), group_room(table, placement, index % groups + 1))
            .set(placement_line::mark(slot), static_cast<char>(placement.mark));
    }
    return records;
}

bool lesson_placements_pack(RecordTable& data, int lesson, const PlacementTable& table) {
    const int head = data.entity_head(lesson);
    if (!data[head].is(lesson_head::code))
        return false;
    const std::vector packed = placement_records_build(table);
    auto next = packed.begin();
    std::vector<DataRecord> records;
    // New placement records take the places of the old ones, so all other records keep their
    // order. Old ones left over are dropped, new ones left over go to the end.
    for (const DataRecord& record : data.entity(head)) {
        if (!is_placement(record))
            records.push_back(record);
        else if (next != packed.end())
            records.push_back(*next++);
    }
    records.insert(records.end(), next, packed.end());
    records.front().count = static_cast<std::uint8_t>(table.unplaced());
    // All has been assembled in a copy, so this one call is the only change to the table.
    return data.entity_write(head, records);
}

bool placements_check(RecordTable& data, int head) {
    if (is_separator(data[head]))
        return true;
    const std::span lesson = data.entity(head);
    const int slots =
        lesson.front().number(lesson_head::periods) * std::max(distinct_room_count(lesson), 1);
    // Asks for at least one record, even for a lesson of 0 periods. Surplus records make the
    // number negative and are left alone.
    const auto missing =
        std::max(records_for_slots(slots), 1) - std::ranges::count_if(lesson, is_placement);
    if (missing <= 0)
        return true;
    const int end = data.entity_end(head);
    // Searches backwards from the lesson's end, so the new records follow the last placement
    // record, or close the lesson if it has none.
    const int last = data.record_find(placement_line::code, -1, end, {.within_entity = true});
    return data.records_insert(
        last == no_record ? end : last + 1,
        std::vector(static_cast<std::size_t>(missing), DataRecord(placement_line::code)));
}

int lesson_placements_outside_week_clear(RecordTable& data, int head, const WeekBounds& week) {
    // A period placed in several rooms has a slot for each.
    std::set<std::string> periods;
    for (int at = head + 1, end = data.entity_end(head); at < end; ++at) {
        if (!data[at].is(placement_line::code))
            continue;
        DataRecord line = data[at];
        for (int slot = 0; slot < placement_line::slot_count; ++slot) {
            if (placement_usable(line, slot, week))
                continue;
            // Its day and period.
            periods.emplace(line.text(placement_line::whole_slot(slot)).substr(0, 3));
            // Must come after the time has been noted, which is read from the same slot. The mark
            // is a separate field and would otherwise stay behind without a time.
            line.clear(placement_line::whole_slot(slot)).clear(placement_line::mark(slot));
        }
        if (line != data[at])
            data.TABAUS(line, at);
    }
    return static_cast<int>(periods.size());
}

PlacementsTakenOff placements_outside_week_clear(RecordTable& data, const WeekBounds& week) {
    // Without a week nothing can be told apart; the load refuses such a file anyway.
    if (week.days == 0)
        return {};
    PlacementsTakenOff taken_off;
    for (const int head : data.heads(ElementKind::lesson)) {
        if (is_separator(data[head]))
            continue;
        if (const int periods = lesson_placements_outside_week_clear(data, head, week)) {
            ++taken_off.lessons;
            taken_off.periods += periods;
        }
    }
    // One recount after the loop serves all lessons. Without it the count bytes would still treat
    // the removed periods as placed.
    if (taken_off.lessons > 0)
        lesson_placements_recount(data);
    return taken_off;
}

void lesson_placements_recount(RecordTable& data) {
    for (const int head : data.heads(ElementKind::lesson)) {
        // An excluded lesson keeps its old count, so the excluded flags must be up to date before
        // this runs. Separators are no lessons to unpack, and the result is used without a test.
        if (!has_flag(data[head], RecordFlag::excluded) && !is_separator(data[head]))
            data.count_byte_set(head, lesson_placements_unpack(data, head)->unplaced());
    }
}

}  // namespace kadro::records
