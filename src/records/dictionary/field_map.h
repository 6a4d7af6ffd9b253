// The three tables that drive a list or a form: its records, its fields and its layout.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "records/dictionary/field_descriptor.h"
#include "records/dictionary/layout_entry.h"

namespace kadro::records {

/// One of the records that make up an entity.
struct RecordSlot {
    std::string_view code;
    /// Stored only while its text is not blank.
    bool optional = false;
    /// Repeats for every list line of the entity; the first such slot opens a line.
    bool per_line = false;
};

struct FieldMap {
    FieldMap() = default;
    FieldMap(std::span<const RecordSlot> slots, std::span<const FieldDescriptor> fields,
             std::span<const LayoutEntry> layout);

    /// The first is the head. A form over the header records needs none.
    std::vector<RecordSlot> slots;
    /// In a list the first is the entity's key.
    std::vector<FieldDescriptor> fields;
    std::vector<LayoutEntry> layout;

    std::string_view head_code() const { return slots.front().code; }
    char letter() const { return head_code().front(); }
    /// The code of the record that opens each list line; empty when an entity has one line.
    std::string_view line_code() const;
    const FieldDescriptor& key_field() const { return fields.front(); }

    /// nullptr when there is no such field.
    const FieldDescriptor* field_find(std::string_view name) const;
    /// The descriptor of a layout entry; throws std::logic_error when the tables disagree.
    const FieldDescriptor& field_of(const LayoutEntry& entry) const;
    /// The index of a field's layout entry, or -1.
    int entry_find(std::string_view name) const;
    const LayoutEntry& entry(int index) const { return layout[static_cast<std::size_t>(index)]; }
    int entry_count() const { return static_cast<int>(layout.size()); }
    /// Whether the record with this code repeats for every list line.
    bool is_per_line(std::string_view code) const;
};

}  // namespace kadro::records
