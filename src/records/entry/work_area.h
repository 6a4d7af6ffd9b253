// The records of one list line or form, copied out of their table to be shown and edited.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/dictionary/field_map.h"
#include "records/table/record_table.h"

namespace kadro::records {

class WorkArea {
public:
    /// Adds a record; one with a position is written back there.
    void add(const DataRecord& record, int position = no_record, bool optional = false);

    /// nullptr when the line has no record of that code, as a lesson's further lines have no head.
    DataRecord* record_find(std::string_view code);
    const DataRecord* record_find(std::string_view code) const;
    std::vector<DataRecord> records() const;

    /// The field's text; nothing when its record is not part of the line.
    std::optional<std::string_view> field_locate(const FieldDescriptor& field) const;
    /// Does nothing when the record is not part of the line.
    void field_set(const FieldDescriptor& field, std::string_view text);

    /// Writes back what has changed: an optional record comes with its first text and goes with
    /// its last. The run-time bytes in the table stay. True when the table changed.
    bool work_area_store(RecordTable& table);

    /// The records that a new entity is inserted with: all but the blank optional ones.
    std::vector<DataRecord> records_kept() const;

private:
    struct Part {
        DataRecord record;
        int position = no_record;
        bool optional = false;

        bool kept() const { return !optional || !record.is_blank(DataRecord::body); }
    };

    void line_numbers_shift(int amount, int from);

    std::vector<Part> parts_;
};

/// Loads the list line that a head, or the record that opens a further line, stands for. Records
/// that the entity lacks are there as blank ones.
WorkArea arbein(const RecordTable& table, const FieldMap& map, int line);

/// A new entity with the fields' presets.
WorkArea entity_blank_prepare(const FieldMap& map);

/// The header records of the data file.
WorkArea header_work_area(const RecordTable& data);

}  // namespace kadro::records
