// The field maps of the small kinds, and the choice of a map by its kind.
#include "records/dictionary/master_data.h"

#include "data_format/elements.h"
#include "records/dictionary/common_fields.h"

namespace kadro::records {

// One record serves both fields. The place of the key is passed explicitly from department_head,
// whereas the zone, grid and holiday maps call key_field without one.
FieldMap subject_group_field_map() {
    using namespace department_head;
    static constexpr RecordSlot slots[] = {{code}};
    static constexpr FieldDescriptor fields[] = {key_field("mknm", code, key),
                                                 name_field("mnam", code)};
    static constexpr LayoutEntry layout[] = {list_column(every_page, "mknm", 6),
                                             list_column(0, "mnam")};
    return {slots, fields, layout};
}

FieldMap zone_field_map() {
    static constexpr RecordSlot slots[] = {{zone_head::code}, {zone_data::code}};
    // Key and name come from the head record and the options from a second record, which is why
    // the map needs two slots.
    static constexpr FieldDescriptor fields[] = {
        key_field("hknm", zone_head::code),
        name_field("hnam", zone_head::code),
        field("hakz", zone_data::code, zone_data::options, 1841)
            .as(FieldKind::options)
            .helped_by(2384),
    };
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "hknm"),
        list_column(0, "hnam"),
        list_column(0, "hakz").copied(),
    };
    return {slots, fields, layout};
}

FieldMap grid_field_map() {
    using namespace curriculum_line;
    using enum FieldKind;
    // The second slot is marked per_line: the subject and its limits can occur several times in
    // one curriculum, while the key and the name come once from the head.
    static constexpr RecordSlot slots[] = {{curriculum_head::code},
                                           {.code = code, .per_line = true}};
    static constexpr FieldDescriptor fields[] = {
        key_field("sknm", curriculum_head::code),
        name_field("snam", curriculum_head::code),
        field("sfac", code, subject, 1842).checked(CheckCode::subject_or_group),
        field("sstv", code, min_periods, label::min_periods_per_week).as(minimum),
        field("sstb", code, max_periods, label::max_periods_per_week).as(maximum),
        field("schv", code, min_pupils, 1843).as(minimum),
        field("schb", code, max_pupils, 1844).as(maximum),
    };
    // A joined column belongs to the entry directly before it: sstb to sstv, schb to schv. The
    // block editor finds the left field of a pair by stepping back one entry, so nothing may be
    // put between the two.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "sknm", 6),       list_column(every_page, "snam"),
        list_column(every_page, "sfac").copied(), list_column(0, "sstv", 4),
        list_column(0, "sstb", 5).joined(),       list_column(0, "schv", 4),
        list_column(0, "schb", 5).joined(),
    };
    return {slots, fields, layout};
}

FieldMap holiday_field_map() {
    using namespace holiday_dates;
    static constexpr RecordSlot slots[] = {{holiday_head::code}, {code}};
    // Both days and the letter are read from the holiday_dates record. The choices for Iwoc end in
    // a space, so a blank is one of the listed values.
    static constexpr FieldDescriptor fields[] = {
        key_field("Iknm", holiday_head::code),
        name_field("Inam", holiday_head::code),
        field("Ivon", code, first_day, 1845),
        field("Ibis", code, last_day, 1846),
        field("Iwoc", code, kind, 1847).one_of("ABCDEFGH "),
    };
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "Iknm"), list_column(0, "Inam"),    day_column(0, "Ivon"),
        day_column(0, "Ibis"),           list_column(0, "Iwoc", 9),
    };
    return {slots, fields, layout};
}

std::optional<FieldMap> master_field_map(char letter, AnnualPeriods annual_periods) {
    // The cast takes any character; one that is no kind matches no case and ends at nullopt, which
    // callers must test for. Without a default label a compiler can warn when a new kind has no
    // case. The setting for annual periods reaches only lessons and teachers.
    switch (static_cast<ElementKind>(letter)) {
    case ElementKind::lesson: return lesson_field_map(annual_periods);
    case ElementKind::school_class: return class_field_map();
    case ElementKind::teacher: return teacher_field_map(annual_periods);
    case ElementKind::room: return room_field_map();
    case ElementKind::subject: return subject_field_map();
    case ElementKind::lesson_group: return lesson_group_field_map();
    case ElementKind::department: return subject_group_field_map();
    case ElementKind::zone: return zone_field_map();
    case ElementKind::curriculum: return grid_field_map();
    case ElementKind::holiday: return holiday_field_map();
    }
    return std::nullopt;
}

FieldMap separator_field_map(const FieldMap& kind) {
    // The key and the name are read from the head record of the given kind, so slots and fields
    // are built anew at each call. The layout uses field names that are the same for all kinds and
    // can stay constant.
    const std::string_view head = kind.head_code();
    const RecordSlot slots[] = {{head}};
    const FieldDescriptor fields[] = {
        field("iknm", head, entity_head::key, 1848).as(FieldKind::own_key),
        field("inam", head, entity_head::name, 1849),
    };
    static constexpr LayoutEntry layout[] = {list_column(every_page, "iknm", 7),
                                             list_column(every_page, "inam")};
    return {slots, fields, layout};
}

}  // namespace kadro::records
