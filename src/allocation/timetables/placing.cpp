/*
 * Puts lessons into periods and takes them out, with their rooms and collision marks. Each change
 * unpacks a lesson's placement table, alters one entry and packs it back into the records. Whether
 * a cell is free is read from grids built from those same records, so a placement must be stored
 * before a new grid can show it. After placing or removing a lesson, the heads of its teachers and
 * classes are marked.
 */
#include "allocation/timetables/placing.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/requests/element_requests.h"
#include "records/workspace.h"

#include <algorithm>
#include <functional>
#include <set>

namespace kadro::allocation {
namespace {

using records::no_record;
using records::Placement;
using records::PlacementTable;
using records::Workspace;

/// Lets `change` work on the lesson's placement at a time, if it has one, and stores the result.
template <typename Change>
bool placement_change(RecordTable& data, int lesson, WeekTime time, Change change) {
    // False means that there is no table, no placement at that time, or that packing failed.
    // `lesson` may also be the position of one of its lines, which is why the head is looked up
    // for packing.
    std::optional<PlacementTable> table = lesson_placements_unpack(data, lesson);
    if (!table)
        return false;
    const auto placement =
        std::find_if(table->placements.begin(), table->placements.end(), [&](const Placement& one) {
            return WeekTime{one.day, one.period} == time;
        });
    if (placement == table->placements.end())
        return false;
    change(*table, *placement);
    // An entry that `change` has emptied moves behind the placed ones, which keep their order: A,
    // B, C without B becomes A, C, empty. Code that takes the first entry, or the first unplaced
    // one, relies on this.
    std::stable_partition(table->placements.begin(), table->placements.end(),
                          std::mem_fn(&Placement::placed));
    return lesson_placements_pack(data, data.entity_head(lesson), *table);
}

// Only the shared half of the mark changes: a fixed placement becomes fixed_and_shared, and goes
// back to fixed when sharing ends.
void placement_mark_set(RecordTable& data, int lesson, WeekTime time, bool shared) {
    placement_change(data, lesson, time, [shared](PlacementTable&, Placement& placement) {
        const bool fixed = placement.mark == PlacementMark::fixed ||
                           placement.mark == PlacementMark::fixed_and_shared;
        placement.mark = fixed ? (shared ? PlacementMark::fixed_and_shared : PlacementMark::fixed)
                               : (shared ? PlacementMark::shared : PlacementMark::none);
    });
}

/// Main menu II lets lessons of one collision symbol share their classes' periods.
void class_collision_allow(RecordTable& data, int lesson) {
    // `lesson` must be the head, as a new dates record goes directly behind it. That moves all
    // later records down by one.
    constexpr char symbol = '9';
    if (const int dates = data.entity_record_find(lesson, lesson_dates::code); dates != no_record)
        data.field_write(dates, lesson_dates::class_collision, symbol);
    else
        data.record_insert(
            lesson + 1, DataRecord(lesson_dates::code).set(lesson_dates::class_collision, symbol));
}

/// The lessons that the classes among the attendees have at a time, last in the file first.
std::set<int, std::greater<>> cell_class_lessons_list(Workspace& workspace,
                                                      const std::vector<Element>& attendees,
                                                      WeekTime time) {
    // The order from the back lets a caller insert records behind each head in turn. With heads at
    // 40 and 90, an insertion at 91 leaves 40 valid; the other way round, 90 would have become 91.
    // The set also drops a lesson that several classes share.
    workspace.record_flags_rebuild();
    std::set<int, std::greater<>> lessons;
    for (const Element& element : attendees) {
        if (element.kind != ElementKind::school_class)
            continue;
        const ElementGrid grid = element_grid_build(workspace, element);
        for (const CellLesson& placed : grid.lessons(time))
            lessons.insert(placed.lesson);
    }
    return lessons;
}

// Follows the alternatives from the wanted room to the first free one, and gives an empty string
// if there is none. If R1 is in use and its alternative R2 is forbidden then, R2's alternative R3
// is tried next. The chain ends at an unknown room or on coming back to the wanted one; the limit
// of 40 stops a circle that leaves the wanted room out.
std::string free_room_find(const Workspace& workspace, const std::string& wanted, WeekTime time,
                           const std::vector<std::string>& taken) {
    constexpr int longest_chain = 40;
    const RecordTable& data = workspace.data();
    std::string room = wanted;
    for (int step = 0; step < longest_chain && (step == 0 || room != wanted); ++step) {
        const int head = room.empty() ? no_record : data.element_find(ElementKind::room, room);
        if (head == no_record)
            break;
        // `taken` holds the rooms already given to other lines of this placement, which no grid
        // shows yet because it is not stored.
        if (std::find(taken.begin(), taken.end(), room) == taken.end() &&
            !is_forbidden(time_requests_load(workspace, head), workspace.week_grid(), time.day,
                          time.period) &&
            !element_grid_build(workspace, {ElementKind::room, room}).lesson(time))
            return room;
        room = trimmed(data[head].text(room_head::alternative));
    }
    return {};
}

/// One room for each line; lines of one room group share it. False when one was wanted in vain.
bool rooms_assign(const Workspace& workspace, int lesson, const PlacementTable& table,
                  Placement& placement) {
    // The first line of a group that asks for a room decides for the group: with groups 1, 1, 2,
    // the first two lines share a room and the third searches for another. Group 0 or a blank wish
    // leaves the room empty without counting as a failure.
    const std::vector<int> lines = records::lesson_lines(workspace.data(), lesson);
    std::map<int, std::string> room_of_group;
    bool all_found = true;
    placement.rooms.assign(lines.size(), {});
    for (std::size_t index = 0; index < std::min(lines.size(), table.room_groups.size()); ++index) {
        const int group = table.room_groups[index];
        const std::string wanted = wanted_room(workspace.data()[lines[index]]);
        if (group == 0 || records::key_blank_test(wanted))
            continue;
        // A vain search is remembered as an empty room, so the group's other lines do not repeat
        // it.
        if (!room_of_group.contains(group))
            room_of_group[group] = free_room_find(
                workspace, wanted, {placement.day, placement.period}, placement.rooms);
        placement.rooms[index] = room_of_group[group];
        all_found &= !placement.rooms[index].empty();
    }
    return all_found;
}

/// The lists show them with a '+': their timetables have changed.
void attendees_mark(RecordTable& data, const std::vector<Element>& attendees) {
    for (const Element& element : attendees)
        if (const int head = data.element_find(element.kind, element.key); head != no_record)
            data.flag_set(head, records::RecordFlag::marked);
}

}  // namespace

// Teachers come before classes. lesson_place relies on this to report a busy teacher first, and
// ElementWeek to rank requests.
std::vector<Element> lesson_attendees(const RecordTable& data, int lesson) {
    std::vector<Element> attendees;
    for (const ElementKind kind : {ElementKind::teacher, ElementKind::school_class})
        for (const std::string& key : lesson_elements_collect(data, kind, lesson))
            if (!line_key_blank(kind, key))
                attendees.push_back({kind, key});
    return attendees;
}

// All refusals come before the first write, so a refused lesson leaves the placements as they
// were. A missing room is no refusal: the lesson is placed and the result tells of it.
PlaceResult lesson_place(Workspace& workspace, int lesson, WeekTime time, bool shared) {
    RecordTable& data = workspace.data();
    workspace.record_flags_rebuild();
    const std::vector<Element> attendees = lesson_attendees(data, lesson);
    std::optional<PlacementTable> table = lesson_placements_unpack(data, lesson);
    if (!table || table->find(time.day, time.period) ||
        workspace.week_grid().part(time.day, time.period) == DayPart::none)
        return PlaceResult::occupied;
    // Sharing excuses a collision of classes, but never one of teachers.
    for (const Element& element : attendees) {
        if (!element_grid_build(workspace, element).lesson(time))
            continue;
        if (element.kind == ElementKind::teacher)
            return PlaceResult::teacher_busy;
        if (!shared)
            return PlaceResult::occupied;
    }
    // Without this test the search for an unplaced entry below could run to the end, which must
    // not be written to.
    if (table->unplaced() <= 0)
        return PlaceResult::all_placed;

    Placement placement{.day = time.day, .period = time.period};
    const bool has_rooms = rooms_assign(workspace, lesson, *table, placement);
    *std::find_if_not(table->placements.begin(), table->placements.end(),
                      std::mem_fn(&Placement::placed)) = placement;
    lesson_placements_pack(data, lesson, *table);
    attendees_mark(data, attendees);

    // Comes after packing, so that the new lesson is found in the cell as well and gets the same
    // mark and symbol as those it joins.
    if (shared) {
        for (const int other : cell_class_lessons_list(workspace, attendees, time)) {
            placement_mark_set(data, other, time, true);
            class_collision_allow(data, other);
        }
    }
    return has_rooms ? PlaceResult::placed : PlaceResult::placed_without_room;
}

void lesson_unplace(Workspace& workspace, int lesson, WeekTime time) {
    RecordTable& data = workspace.data();
    const std::vector<Element> attendees = lesson_attendees(data, lesson);
    // The entry is emptied and not removed, so the lesson keeps its number of periods and can be
    // placed again.
    if (!placement_change(data, lesson, time,
                          [](PlacementTable&, Placement& placement) { placement = {}; }))
        return;
    attendees_mark(data, attendees);
    // The list is made after the change and so holds just the lessons that remain; fixed ones stay
    // fixed.
    for (const int other : cell_class_lessons_list(workspace, attendees, time))
        placement_mark_set(data, other, time, false);
}

// Gives whether the line has a room to set, which needs a placement at that time and a group other
// than 0. Lines of the same group follow: with groups 1, 2, 1, a room for the first line also goes
// to the third. Whether the room is free is not tested here.
bool placement_room_set(RecordTable& data, int line, WeekTime time, std::string_view room) {
    const std::size_t own = lesson_line_index(data, line);
    bool has_slot = false;
    placement_change(data, line, time, [&](PlacementTable& table, Placement& placement) {
        has_slot = own < table.room_groups.size() && table.room_groups[own] != 0;
        // The stored list may be shorter than the groups, so it is lengthened before it is written
        // by index.
        placement.rooms.resize(table.room_groups.size());
        for (std::size_t index = 0; has_slot && index < table.room_groups.size(); ++index)
            if (table.room_groups[index] == table.room_groups[own])
                placement.rooms[index] = trimmed(room);
    });
    return has_slot;
}

// Empties the placements of whole lessons, so their other teachers and classes lose these periods
// too. The records themselves stay, which keeps the collected positions valid throughout the loop.
void element_timetable_clear(RecordTable& data, const Element& element) {
    for (const int lesson : element_lessons(data, element.kind, element.key))
        for (int position = lesson; position < data.entity_end(lesson); ++position)
            if (data[position].is(placement_line::code))
                data.field_write(position, placement_line::contents, "");
}

}  // namespace kadro::allocation
