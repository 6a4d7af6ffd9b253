/*
 * Reads the extra fields a school defines, turns those of one element kind into a screen, and
 * moves their values between a separate table and a work area. The definitions must be loaded
 * first, since a screen is built from nothing else. The first extra_fields_toggle loads the values
 * and the next one saves them, with shown_ telling which of the two is due. Work areas are filled
 * from the values table and stored back into it, while the file itself is written by a toggle or
 * by values_copy.
 */
#include "records/entry/extra_fields.h"

#include <algorithm>

#include "data_format/extra_fields.h"
#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/files/file_name.h"
#include "records/entry/messages.h"
#include "records/files/table_file.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr std::size_t max_definitions = 100;
// The key is not counted, so a map holds at most ten fields.
constexpr std::size_t max_fields_shown = 9;
constexpr int shown_width = 64;
constexpr int column_gap = 2;
constexpr int extra_field_help = 2884;

namespace definition = extra_field_definition;

/// Within the record's text, and clear of the key that the first record begins with.
bool usable(const ExtraFieldDefinition& field) {
    const int first_column = field.record[1] == '0'
                                 ? entity_head::key.column + entity_head::key.width
                                 : DataRecord::body.column;
    // The last column is column + width - 1: a field of width 3 in column 10 ends in column 12.
    return is_digit(field.record[1]) && field.place.width > 0 &&
           field.place.column >= first_column &&
           field.place.column + field.place.width - 1 <= DataRecord::width;
}

// The key would make a head record look filled, so it is blanked in a copy first. Other records
// get a field of width 0, which clears nothing.
bool holds_values(const DataRecord& record) {
    return !DataRecord(record)
                .clear(record.is_head() ? entity_head::key : Field{.column = 3, .width = 0})
                .is_blank(DataRecord::body);
}

ElementKind kind_of(const DataRecord& record) {
    return static_cast<ElementKind>(record.letter());
}

}  // namespace

std::vector<ExtraFieldDefinition> extra_field_definitions(std::span<const DataRecord> records) {
    std::vector<ExtraFieldDefinition> definitions;
    // Each record is tried as the head of the one after it, so a head without its help record is
    // passed over and later pairs are still found.
    for (std::size_t at = 1; at < records.size() && definitions.size() < max_definitions; ++at) {
        const DataRecord& head = records[at - 1];
        const DataRecord& help = records[at];
        if (head.letter() == 'A' || !head.is_head() || !help.is(std::string{head.letter(), '1'}))
            continue;
        // The number counts the definitions accepted so far: when the second pair is unusable, the
        // third still becomes x1.
        ExtraFieldDefinition field{
            .record = {head.letter(), head.character(definition::record_digit)},
            .place = {head.number(definition::column), head.number(definition::width)},
            .name = std::string(head.text(definition::name)),
            .help = std::string(help.text(DataRecord::body)),
            .field_name = "x" + std::to_string(definitions.size())};
        if (usable(field))
            definitions.push_back(std::move(field));
    }
    return definitions;
}

ExtraFields::ExtraFields(Workspace& workspace)
    : workspace_(workspace), values_(workspace.table_create(FileLetter::extra_values)) {}

Path ExtraFields::file_with(std::string_view extension) const {
    const Path& own = workspace_.file_names().own;
    FileName name = file_name_split(own.empty() ? Path(standard_data_file) : own);
    name.extension = extension;
    return file_name_join(name);
}

// A load that does not succeed drops the former definitions as well and gives 0.
int ExtraFields::extra_fields_load() {
    RecordTable table = workspace_.table_create(FileLetter::extra_values);
    const bool loaded = zosles(workspace_, table, file_with(extra_field_definition_extension)) ==
                        LoadResult::loaded;
    definitions_ =
        extra_field_definitions(loaded ? table.records() : std::span<const DataRecord>{});
    return static_cast<int>(definitions_.size());
}

std::optional<FieldMap> ExtraFields::extra_fields_screen_build(const FieldMap& kind) const {
    const FieldDescriptor& key = kind.key_field();
    FieldMap map;
    map.slots.push_back({kind.head_code()});
    map.fields.push_back(key);
    map.layout.push_back(list_column(every_page, key.name, key.place.width + column_gap)
                             .with(LayoutFlag::keeps_value));
    int width = 0;
    for (const ExtraFieldDefinition& own : definitions_) {
        if (own.record.front() != kind.letter())
            continue;
        // The first field that does not fit ends the list, even if a narrower one follows. Three
        // fields of width 20 need 22 columns each: two reach 44, the third would reach 66 and is
        // left out. The key's own width is not part of the sum.
        width += own.place.width + column_gap;
        if (width > shown_width || map.fields.size() > max_fields_shown)
            break;
        FieldDescriptor descriptor =
            field(own.field_name, own.record, own.place, entry_msg::extra_fields)
                .helped_by(extra_field_help);
        descriptor.own_label = own.name;
        descriptor.own_help = own.help;
        map.fields.push_back(descriptor);
        map.layout.push_back(list_column(0, own.field_name, own.place.width + column_gap));
        // Several fields may lie in one record, which then gets a single slot.
        if (std::ranges::count(map.slots, descriptor.record, &RecordSlot::code) == 0)
            map.slots.push_back({.code = own.record, .optional = true});
    }
    return map.fields.size() > 1 ? std::optional(std::move(map)) : std::nullopt;
}

// A missing file counts as success: the table starts with just the record that names the file, and
// is marked as changed so that the next toggle saves it.
bool ExtraFields::values_load() {
    const Path file = file_with(extra_field_value_extension);
    const LoadResult result = zosles(workspace_, values_, file);
    if (result == LoadResult::missing) {
        values_.assign(
            {DataRecord(file_identity::code).set(DataRecord::body, path_text(file.filename()))});
        values_.changed_set(true);
    }
    return result != LoadResult::failed;
}

void ExtraFields::extra_fields_toggle() {
    if (!shown_)
        shown_ = values_load();
    else if (!values_.changed() ||
             table_save(workspace_, values_, file_with(extra_field_value_extension)))
        shown_ = false;
}

WorkArea ExtraFields::extra_fields_work_load(const FieldMap& map, std::string_view key) const {
    WorkArea area;
    if (const int head = values_.element_find(static_cast<ElementKind>(map.letter()), key);
        head != no_record) {
        for (const DataRecord& record : values_.entity(head))
            area.add(record);
    }
    // Slots without a stored record get a blank one, so that an element without values can be
    // typed into as well. The head's slot comes first in the map, which keeps the head in front,
    // where extra_fields_work_store expects it.
    for (const RecordSlot& slot : map.slots)
        if (area.record_find(slot.code) == nullptr)
            area.add(DataRecord(slot.code));
    area.field_set(map.key_field(), key);
    return area;
}

bool ExtraFields::extra_fields_work_store(const WorkArea& area) {
    std::vector<DataRecord> records = area.records();
    // Copied before the sorting and clearing below, because kind and key are still needed
    // afterwards.
    const DataRecord own_head = records.front();
    std::ranges::sort(records, {}, &DataRecord::type);
    std::erase_if(records, [](const DataRecord& record) {
        return !record.is_head() && !holds_values(record);
    });
    // When only the key is left, the list is emptied: a stored element is then written back as no
    // records, and a new one is not inserted.
    if (std::ranges::none_of(records, holds_values))
        records.clear();

    const ElementKind kind = kind_of(own_head);
    const int head = values_.element_find(kind, own_head.text(values_.key_field(kind)));
    if (head != no_record)
        return values_.entity_write(head, records);
    // A new element goes before the first of its kind, or to the end of the table when the kind
    // has none yet.
    const int first = values_.first_head(kind);
    return !records.empty() &&
           values_.records_insert(first == no_record ? values_.count() : first, records);
}

void ExtraFields::values_copy(const FieldMap& kind, std::string_view old_key,
                              std::string_view new_key) {
    const std::optional<FieldMap> map = extra_fields_screen_build(kind);
    if (!map || shown_)
        return;
    extra_fields_toggle();
    if (!shown_)
        return;
    WorkArea area = extra_fields_work_load(*map, old_key);
    // The store finds its element by the key in the head, so changing the key here directs the
    // values to the new element and leaves the old one's records alone.
    area.field_set(map->key_field(), new_key);
    extra_fields_work_store(area);
    if (values_.changed())
        static_cast<void>(table_save(workspace_, values_, file_with(extra_field_value_extension)));
    shown_ = false;
}

}  // namespace kadro::records
