/*
 * Empties or deletes parts of a data set through the guarded writes and deletes of `RecordTable`.
 * Clearing keeps the records and blanks their fields; deleting moves all positions behind it, so
 * the loops that may delete run from the end. The two functions for breaks outside the week share
 * one helper per record, which hands each such slot to `supervision_slot_remove`.
 */
#include "records/validation/clean_up.h"

#include "data_format/placements.h"
#include "records/table/keys.h"
#include "records/table/record_table.h"

namespace kadro::records {
namespace {

std::vector<int> lesson_heads(const RecordTable& data, Lessons which) {
    std::vector<int> heads = data.heads(ElementKind::lesson);
    if (which == Lessons::excluded)
        std::erase_if(heads, [&](int head) { return !has_flag(data[head], RecordFlag::excluded); });
    return heads;
}

void lessons_delete(RecordTable& data, Lessons which) {
    const std::vector heads = lesson_heads(data, which);
    // Backwards, because each deletion moves the heads behind it and leaves the collected
    // positions before it valid.
    for (auto head = heads.rbegin(); head != heads.rend(); ++head)
        data.entity_delete(*head);
}

}  // namespace

void timetable_clear(RecordTable& data, Lessons which) {
    for (const int head : lesson_heads(data, which)) {
        // The end can be fixed beforehand, since blanking a field neither inserts nor deletes.
        for (int at = head, end = data.entity_end(head); at < end; ++at) {
            if (data[at].is(placement_line::code))
                data.field_write(at, placement_line::contents, "");
        }
    }
}

void supervision_assignments_clear(RecordTable& data, std::string_view teacher) {
    for (int at = 0; at < data.count(); ++at) {
        if (!data[at].is(supervision_line::code))
            continue;
        for (int slot = 0; slot < supervision_line::slot_count; ++slot)
            if (teacher.empty() ||
                keys_equal(data[at].text(supervision_line::teacher(slot)), teacher))
                data.field_write(at, supervision_line::teacher(slot), "");
    }
}

// After the last slot went, `record` is the position of the record that followed. A caller must
// not go on as if it still had the old one.
void supervision_slot_remove(RecordTable& data, int record, int slot) {
    constexpr Field all_slots{.column = supervision_line::whole_slot(0).column,
                              .width = supervision_line::slot_count * supervision_line::slot_width};
    data.field_write(record, supervision_line::whole_slot(slot), "");
    if (data[record].is_blank(all_slots))
        data.records_delete(record);
}

namespace {

/// Empties the slots of one supervision record whose break the week does not have; the number of
/// them that had a teacher. The record goes when nothing is left in it.
int supervision_record_outside_week_clear(RecordTable& data, int at, const WeekBounds& week) {
    // A copy, because slots are judged and counted from it while the record in the table is
    // emptied and perhaps deleted. A reference would then show its successor.
    const DataRecord line = data[at];
    int supervised = 0;
    // From the last slot, since the record goes once they are all empty.
    for (int slot = supervision_line::slot_count - 1; slot >= 0; --slot) {
        if (supervision_usable(line, slot, week))
            continue;
        if (!key_blank_test(line.text(supervision_line::teacher(slot))))
            ++supervised;
        supervision_slot_remove(data, at, slot);
    }
    return supervised;
}

}  // namespace

int supervisions_outside_week_clear(RecordTable& data, const WeekBounds& week) {
    // A week without days leaves the whole plan as it is.
    if (week.days == 0)
        return 0;
    int supervised = 0;
    // From the end, since a record left empty goes.
    for (int at = data.count() - 1; at >= 0; --at)
        if (data[at].is(supervision_line::code))
            supervised += supervision_record_outside_week_clear(data, at, week);
    return supervised;
}

int zone_supervisions_outside_week_clear(RecordTable& data, int zone, const WeekBounds& week) {
    if (week.days == 0)
        return 0;
    int supervised = 0;
    // `zone` is the position of the zone's head, which the loop leaves out. Deleting behind it
    // never moves it.
    for (int at = data.entity_end(zone) - 1; at > zone; --at)
        if (data[at].is(supervision_line::code))
            supervised += supervision_record_outside_week_clear(data, at, week);
    return supervised;
}

void all_lessons_delete(RecordTable& data) {
    lessons_delete(data, Lessons::all);
}

void excluded_lessons_delete(RecordTable& data) {
    lessons_delete(data, Lessons::excluded);
}

}  // namespace kadro::records
