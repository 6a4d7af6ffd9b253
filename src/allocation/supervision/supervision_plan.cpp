/*
 * Reads and writes the supervisions that are stored with each zone, several slots to a record, and
 * derives breaks, points and weights from the table. All access to the slots goes through
 * slots_of, which gives copies together with their positions. Breaks themselves are not stored in
 * the slots: they come from the zone's time requests, so a slot may name a time that is no break
 * any more. Nothing is cached, hence each answer reflects the table at the time of the call.
 */
#include "allocation/supervision/supervision_plan.h"

#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "records/fields/number_text.h"
#include "records/requests/element_requests.h"
#include "records/validation/clean_up.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::no_record;
using records::RecordTable;
namespace columns = supervision_line;

/// In the order of their columns.
constexpr int SupervisionWeights::*weight_members[] = {
    &SupervisionWeights::next_to_lesson,    &SupervisionWeights::lesson_in_zone,
    &SupervisionWeights::after_last_lesson, &SupervisionWeights::next_to_forbidden,
    &SupervisionWeights::per_excess_point,  &SupervisionWeights::consecutive_breaks,
    &SupervisionWeights::per_request_step,  &SupervisionWeights::inside_double};

// Record and index tell where the slot stands and hold only until a record is inserted or removed.
// The teacher is a copy and survives changes to the table.
struct Slot {
    int record;
    int index;
    WeekTime time;  ///< Day 0 in an empty slot.
    std::string teacher;
};

// Passes over the zone's records of other codes. A blank teacher field becomes an empty text, so
// that callers can test it with empty().
std::vector<Slot> slots_of(const RecordTable& data, int zone) {
    std::vector<Slot> slots;
    for (int position = zone, end = data.entity_end(zone); position < end; ++position) {
        const DataRecord& record = data[position];
        for (int index = 0; index < columns::slot_count && record.is(columns::code); ++index) {
            const std::string_view teacher = record.text(columns::teacher(index));
            slots.push_back(
                {position,
                 index,
                 {record.number(columns::day(index)), record.number(columns::period(index))},
                 records::key_blank_test(teacher) ? "" : std::string(teacher)});
        }
    }
    return slots;
}

// Works on a copy of the record. The other slots come along unchanged, and the table changes only
// when the caller writes the result.
DataRecord slot_filled(DataRecord record, int index, WeekTime time, std::string_view teacher) {
    return record.set_number(columns::day(index), time.day)
        .set_number(columns::period(index), time.period)
        .set(columns::teacher(index), teacher);
}

}  // namespace

std::vector<Supervision> supervisions_collect(const RecordTable& data) {
    std::vector<Supervision> supervisions;
    for (const int zone : data.heads(ElementKind::zone))
        for (const Slot& slot : slots_of(data, zone))
            if (slot.time.day != 0 && !slot.teacher.empty())
                supervisions.push_back(
                    {std::string(data[zone].text(zone_head::key)), slot.time, slot.teacher});
    return supervisions;
}

// An empty answer means either that the break has no slot or that its slot has no teacher.
std::string break_teacher_get(const RecordTable& data, int zone, WeekTime time) {
    for (const Slot& slot : slots_of(data, zone))
        if (slot.time == time)
            return slot.teacher;
    return {};
}

void break_teacher_set(RecordTable& data, int zone, WeekTime time, std::string_view teacher) {
    // The break's own slot comes before an empty one, or the break would stand there twice.
    const std::vector<Slot> slots = slots_of(data, zone);
    const Slot* place = nullptr;
    // Walking backwards leaves the first fitting slot in place. With the slots empty, own, empty,
    // the last is taken first, then replaced by the break's own, and the first is refused because
    // the own one is already found.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        if (slot->time == time || (slot->time.day == 0 && !(place && place->time == time)))
            place = &*slot;

    // With no slot to use, a blank teacher needs no new record. Otherwise the new record goes to
    // the end of the zone and its first slot is filled.
    if (place)
        data.TABAUS(slot_filled(data[place->record], place->index, time, teacher), place->record);
    else if (!is_blank(teacher))
        data.record_insert(data.entity_end(zone),
                           slot_filled(DataRecord(columns::code), 0, time, teacher));

    // The teacher list shows with '+' whose supervisions changed while the module runs.
    for (const std::string_view changed :
         {place ? std::string_view(place->teacher) : "", teacher}) {
        if (is_blank(changed))
            continue;
        // Looked up after the write, since an inserted record can shift the heads behind it. A
        // name that is not in the teacher list is passed over.
        if (const int head = data.element_find(ElementKind::teacher, changed); head != no_record)
            data.flag_set(head, records::RecordFlag::marked);
    }
}

void break_slot_remove(RecordTable& data, int zone, WeekTime time) {
    for (;;) {
        // Read anew after each removal, because the positions found before may no longer hold.
        // Going on until none is left also removes a break that was entered twice.
        const std::vector<Slot> slots = slots_of(data, zone);
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const Slot& one) { return one.time == time; });
        if (slot == slots.end())
            return;
        records::supervision_slot_remove(data, slot->record, slot->index);
    }
}

// Day and period stay, so the breaks keep their slots. Writing a field moves no record, so a
// single reading of the slots is enough.
void zone_teachers_clear(RecordTable& data, int zone) {
    for (const Slot& slot : slots_of(data, zone))
        data.field_write(slot.record, columns::teacher(slot.index), "");
}

// The weight of a zone's time request is the number of points of the break. A period with 0 or
// less has no break before it and does not appear in the map.
std::map<WeekTime, int> zone_breaks(const records::Workspace& workspace, int zone) {
    const records::TimeRequests requests = time_requests_load(workspace, zone);
    std::map<WeekTime, int> breaks;
    for (int day = 1; day <= requests.days(); ++day)
        for (int period = 1; period <= requests.periods_per_day(); ++period)
            if (const int points = requests.weight(day, period); points > 0)
                breaks[{day, period}] = points;
    return breaks;
}

// A slot whose time is no longer a break earns nothing, and empty slots drop out because breaks
// begin at day 1. A teacher with 3 points in one zone and 2 in another gets 5; one without points
// has no entry, so readers must allow for a missing key.
std::map<std::string, int> teacher_points_recount(const records::Workspace& workspace) {
    std::map<std::string, int> points;
    for (const int zone : workspace.data().heads(ElementKind::zone)) {
        const std::map<WeekTime, int> breaks = zone_breaks(workspace, zone);
        for (const Slot& slot : slots_of(workspace.data(), zone))
            if (!slot.teacher.empty() && breaks.contains(slot.time))
                points[slot.teacher] += breaks.at(slot.time);
    }
    return points;
}

int teacher_points_maximum(const RecordTable& data, int teacher) {
    return data.entity_record(teacher, teacher_duties::code)
        .number(teacher_duties::max_supervisions);
}

// The order of weight_members numbers the columns for loading and storing alike: its third member
// is weight 3 in both. Reordering it would give stored values another meaning.
SupervisionWeights supervision_weights_load(const RecordTable& data) {
    SupervisionWeights weights;
    for (int number = 1; const auto member : weight_members)
        weights.*member =
            data[load_settings::position].number(load_settings::supervision_weight(number++));
    return weights;
}

void supervision_weights_store(RecordTable& data, const SupervisionWeights& weights) {
    for (int number = 1; const auto member : weight_members)
        data.field_write(load_settings::position, load_settings::supervision_weight(number++),
                         std::to_string(weights.*member));
}

// Either of the room's two zones will do. A blank zone key matches a room that has any zone at
// all, while a blank field matches nothing.
bool room_zone_match(const RecordTable& data, int room, std::string_view zone) {
    const DataRecord& zones = data.entity_record(room, room_zones::code);
    for (const Field field : {room_zones::first_zone, room_zones::second_zone})
        if (!zones.is_blank(field) &&
            (is_blank(zone) ||
             records::wildcard_compare(zones.text(field), padded(zone, key_width)) == 0))
            return true;
    return false;
}

ZoneRooms zone_rooms_find(const RecordTable& data, std::string_view zone) {
    // When a lesson next to the break has the weight 0, rooms are not needed: the answer is
    // sufficient at once, and no location is looked up.
    ZoneRooms rooms{.sufficient = supervision_weights_load(data).next_to_lesson == 0};
    if (rooms.sufficient)
        return rooms;
    for (const int room : data.heads(ElementKind::room)) {
        if (!room_zone_match(data, room, zone))
            continue;
        const char location =
            data.entity_record(room, room_data::code).character(room_data::travel_symbol);
        // Each matching room is compared with the one before it. Places A and then B set the
        // scattered mark and leave B as the location, since the last room decides.
        rooms.scattered |= rooms.location != unknown_location && rooms.location != location;
        rooms.location = location;
        rooms.sufficient = true;
    }
    return rooms;
}

}  // namespace kadro::allocation
