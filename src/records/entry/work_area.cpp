/*
 * Copies the records of a list line, a new entity or the file header into a `WorkArea`, where
 * fields are read and changed without touching the table. Each part remembers the table position
 * it came from, or `no_record` if it has none. `work_area_store` uses these positions to
 * overwrite, insert or delete, and keeps them in step as records move. They are plain indices, so
 * the table must not shift between loading and storing.
 */
#include "records/entry/work_area.h"

#include <algorithm>
#include <utility>

#include "data_format/header_records.h"

namespace kadro::records {

namespace {

int find_between(const RecordTable& table, std::string_view code, int begin, int end) {
    for (int position = begin; position < end; ++position)
        if (table[position].is(code))
            return position;
    return no_record;
}

}  // namespace

void WorkArea::add(const DataRecord& record, int position, bool optional) {
    parts_.push_back({record, position, optional});
}

const DataRecord* WorkArea::record_find(std::string_view code) const {
    for (const Part& part : parts_)
        if (part.record.is(code))
            return &part.record;
    return nullptr;
}

DataRecord* WorkArea::record_find(std::string_view code) {
    // `as_const` picks the const overload; without it this function would call itself endlessly.
    return const_cast<DataRecord*>(std::as_const(*this).record_find(code));
}

std::vector<DataRecord> WorkArea::records() const {
    std::vector<DataRecord> all;
    for (const Part& part : parts_)
        all.push_back(part.record);
    return all;
}

std::vector<DataRecord> WorkArea::records_kept() const {
    std::vector<DataRecord> kept;
    for (const Part& part : parts_)
        if (part.kept())
            kept.push_back(part.record);
    return kept;
}

std::optional<std::string_view> WorkArea::field_locate(const FieldDescriptor& field) const {
    const DataRecord* record = record_find(field.record);
    return record == nullptr ? std::nullopt : std::optional(record->text(field.place));
}

void WorkArea::field_set(const FieldDescriptor& field, std::string_view text) {
    if (DataRecord* record = record_find(field.record))
        record->set(field.place, text);
}

bool WorkArea::work_area_store(RecordTable& table) {
    const std::uint64_t revision = table.revision();
    // Table position of the last part that is present; a new record goes right behind it. The
    // order of the parts therefore decides the order in the table.
    int previous = no_record;
    for (Part& part : parts_) {
        if (part.position == no_record) {
            // A refused insertion leaves the part without a position, so a later store tries it
            // again.
            if (!part.kept() || !table.record_insert(previous + 1, part.record))
                continue;
            // Shift before this part gets its position, or it would be moved too. With parts at
            // 10, none and 11, the new record goes to 11, the third part moves to 12, and only
            // then does the second take 11.
            line_numbers_shift(+1, previous + 1);
            part.position = ++previous;
        } else if (part.kept()) {
            table.field_write(part.position, DataRecord::body, part.record.text(DataRecord::body));
            previous = part.position;
        } else {
            // The position is given up first, so that the shift below passes over this part.
            const int position = std::exchange(part.position, no_record);
            table.records_delete(position);
            line_numbers_shift(-1, position);
            // Needed when a part handled earlier stands behind the deleted record: with `previous`
            // 12 and a deletion at 11, that part is now at 11.
            if (previous > position)
                --previous;
        }
    }
    return table.revision() != revision;
}

void WorkArea::line_numbers_shift(int amount, int from) {
    for (Part& part : parts_)
        if (part.position >= from)
            part.position += amount;
}

WorkArea arbein(const RecordTable& table, const FieldMap& map, int line) {
    const bool has_head = table[line].is_head();
    const int entity_end = table.entity_end(line);

    // The records that repeat lie between the one that opens the line and the next such one.
    int line_begin = line;
    int line_end = entity_end;
    if (const std::string_view code = map.line_code(); !code.empty()) {
        if (const int opening = find_between(table, code, line, entity_end); opening != no_record) {
            line_begin = opening;
            if (const int next = find_between(table, code, opening + 1, entity_end);
                next != no_record)
                line_end = next;
        }
    }

    WorkArea area;
    for (const RecordSlot& slot : map.slots) {
        if (!slot.per_line && !has_head)
            continue;
        const int found = slot.per_line ? find_between(table, slot.code, line_begin, line_end)
                                        : find_between(table, slot.code, line, entity_end);
        // A missing record that is not optional counts as kept even when blank, so the next store
        // inserts it.
        area.add(found == no_record ? DataRecord(slot.code) : table[found], found, slot.optional);
    }
    return area;
}

WorkArea entity_blank_prepare(const FieldMap& map) {
    WorkArea area;
    for (const RecordSlot& slot : map.slots)
        area.add(DataRecord(slot.code), no_record, slot.optional);
    // Presets come after all slots are added, because `field_set` ignores a field whose record is
    // absent.
    for (const FieldDescriptor& field : map.fields)
        if (!field.preset.empty())
            area.field_set(field, field.preset);
    return area;
}

WorkArea header_work_area(const RecordTable& data) {
    WorkArea area;
    // Added as not optional, so storing never removes a header record, even a blank one.
    for (int position = 0; position < std::min(header_record_count, data.count()); ++position)
        area.add(data[position], position);
    return area;
}

}  // namespace kadro::records
