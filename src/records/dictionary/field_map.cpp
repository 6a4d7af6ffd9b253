/*
 * Copies the three tables into the map's own vectors and searches them from front to back, so the
 * first entry with a given name or code wins.
 */
#include "records/dictionary/field_map.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kadro::records {

// The rows are copied but their texts are views, so the characters behind names and codes must
// outlive the map.
FieldMap::FieldMap(std::span<const RecordSlot> slot_table,
                   std::span<const FieldDescriptor> field_table,
                   std::span<const LayoutEntry> layout_table)
    : slots(slot_table.begin(), slot_table.end()), fields(field_table.begin(), field_table.end()),
      layout(layout_table.begin(), layout_table.end()) {}

// Stops at the first repeating slot; a second one, such as the values record of a lesson, belongs
// to the line already opened.
std::string_view FieldMap::line_code() const {
    const auto slot = std::ranges::find_if(slots, &RecordSlot::per_line);
    return slot == slots.end() ? std::string_view{} : slot->code;
}

const FieldDescriptor* FieldMap::field_find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldDescriptor::name);
    return found == fields.end() ? nullptr : &*found;
}

const FieldDescriptor& FieldMap::field_of(const LayoutEntry& entry) const {
    const FieldDescriptor* descriptor = field_find(entry.name);
    if (descriptor == nullptr)
        throw std::logic_error("the layout names an unknown field: " + std::string(entry.name));
    return *descriptor;
}

// Texts in a form have an empty name, so an empty name finds the first of them.
int FieldMap::entry_find(std::string_view name) const {
    const auto found = std::ranges::find(layout, name, &LayoutEntry::name);
    return found == layout.end() ? -1 : static_cast<int>(found - layout.begin());
}

bool FieldMap::is_per_line(std::string_view code) const {
    const auto slot = std::ranges::find(slots, code, &RecordSlot::code);
    return slot != slots.end() && slot->per_line;
}

}  // namespace kadro::records
