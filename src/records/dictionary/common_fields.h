// Shorthand for the descriptors and columns that the tables of several kinds have in common.
#pragma once

#include "data_format/entity.h"
#include "records/dictionary/field_map.h"
#include "records/dictionary/labels.h"
#include "records/dictionary/master_data.h"

namespace kadro::records {

// Builds descriptors and list columns that several field maps share, so that a kind of field gets
// the same record, label and check wherever it appears. The builders are constexpr, which lets the
// maps keep their tables as compile-time constants. The last function works on a finished map
// instead and changes one entry of its layout.
constexpr FieldDescriptor key_field(std::string_view name, std::string_view record,
                                    Field place = entity_head::key) {
    return field(name, record, place, label::key).as(FieldKind::own_key).helped_by(label::key_help);
}

constexpr FieldDescriptor name_field(std::string_view name, std::string_view record) {
    return field(name, record, entity_head::name, label::name);
}

// The text lies in a record of its own, so a map with this field also needs a slot for
// `text_line::code`.
constexpr FieldDescriptor remark_field(std::string_view name) {
    return field(name, text_line::code, text_line::text, label::remark);
}

// A map with more than one department passes a label of its own for the others.
constexpr FieldDescriptor department_field(std::string_view name, std::string_view record,
                                           Field place, int text = label::department) {
    return field(name, record, place, text).refers_to(ElementKind::department);
}

/// The room that follows a class, teacher or subject into its lessons.
constexpr FieldDescriptor element_room_field(std::string_view name, std::string_view record,
                                             Field place, int text) {
    return field(name, record, place, text)
        .refers_to(ElementKind::room)
        .checked(CheckCode::element_room);
}

/// A day of the school year.
constexpr FieldDescriptor day_field(std::string_view name, std::string_view record, Field place,
                                    int text) {
    return field(name, record, place, text).checked(CheckCode::school_day);
}

constexpr LayoutEntry day_column(int group, std::string_view name) {
    return list_column(group, name, 7).shown_as(Display::date);
}

// The map is taken by value, so only the returned one is changed. The name must be in the layout,
// because the position found is used as an index without a test. The flag is set or cleared,
// whatever it was before.
inline FieldMap annual_periods_apply(FieldMap map, std::string_view name, AnnualPeriods setting) {
    map.layout[static_cast<std::size_t>(map.entry_find(name))].flags.set(
        LayoutFlag::hidden, setting == AnnualPeriods::hidden);
    return map;
}

}  // namespace kadro::records
