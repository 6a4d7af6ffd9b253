// The field maps of classes, teachers, rooms and subjects.
#include "data_format/elements.h"
#include "records/dictionary/common_fields.h"

namespace kadro::records {

using enum FieldKind;

// Builds the tables that tell the checks and lists where the values of classes, teachers, rooms
// and subjects lie and how they are treated. A map joins three tables: the slots name the records
// of an entity, the fields describe values within them, and the layout arranges fields as list
// columns. The short field names tie the layout to the fields, so a renamed field must be renamed
// in both. The order of the fields also matters, since a maximum is checked against the descriptor
// just before it.
FieldMap class_field_map() {
    using namespace class_limits;
    namespace size = class_pupils;
    namespace related = class_reference;
    // The head and the main data record are the two that are not optional; a class may lack the
    // others.
    static constexpr RecordSlot slots[] = {
        {class_head::code},
        {code},
        {.code = size::code, .optional = true},
        {.code = "K3", .optional = true},
        {.code = related::code, .optional = true},
        {.code = text_line::code, .optional = true},
    };
    // "ktsn" and "ktsx", and "kmpn" and "kmpx", are pairs of minimum and maximum: a field put
    // between them would become the minimum that is compared. `options` needs its namespace here
    // because `using enum` brings in a `FieldKind` of the same name. For "zusv" and "zusb" a
    // period outside the day gives only a warning, while text that is no number is refused by the
    // kind. An unknown curriculum in "kfrm" is at most a warning, and outside the allocation
    // module it is not looked up.
    static constexpr FieldDescriptor fields[] = {
        key_field("kknm", class_head::code),
        name_field("knam", class_head::code),
        element_room_field("krau", class_head::code, class_head::room, 1731),
        field("kakz", code, class_limits::options, 1732).as(FieldKind::options).helped_by(2304),
        field("kfrb", code, colour, label::colour),
        field("ktsn", code, min_periods_per_day, label::min_periods_per_day).as(minimum),
        field("ktsx", code, max_periods_per_day, label::max_periods_per_day).as(maximum),
        field("kmpn", code, min_lunch_periods, label::min_lunch_periods).as(minimum),
        field("kmpx", code, max_lunch_periods, label::max_lunch_periods).as(maximum),
        field("kffx", code, max_consecutive_main_subjects, 1733).as(number),
        field("kftx", code, max_main_subjects_per_day, 1734).as(number),
        field("kkgr", code, class_group, 1735),
        field("kstf", code, grade, 1736).as(number),
        field("kstk", code, statistic, label::statistic),
        department_field("kabt", code, department),
        field("kwrt", code, factor, 1737).helped_by(2349).checked(CheckCode::factor),
        field("kfem", size::code, size::girls, 1738).as(number),
        field("kmas", size::code, size::boys, 1739).as(number),
        field("kfrm", size::code, size::curriculum, 1740).refers_to(ElementKind::curriculum),
        day_field("kjbg", size::code, size::lessons_begin, 1741),
        day_field("kjen", size::code, size::lessons_end, 1742),
        field("kref", related::code, related::model_class, 1743)
            .refers_to(ElementKind::school_class),
        field("kvor", related::code, related::previous_key, 1744),
        field("zusv", related::code, free_block::first_period, label::free_block_first)
            .as(number)
            .checked(CheckCode::period),
        field("zusb", related::code, free_block::last_period, label::free_block_last)
            .as(number)
            .checked(CheckCode::period),
        field("zuat", related::code, free_block::days, label::free_block_days).as(number),
        remark_field("ktex"),
    };
    // The layout has an order of its own: "kftx" stands before "kffx" here and after it in the
    // fields. The free block fields "zusv", "zusb" and "zuat" have no column, yet the validation
    // still tests them, because it goes through the fields and not the layout.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "kknm"),
        list_column(0, "kstf", 6).copied(),
        list_column(0, "kwrt", 7).with_decimals(3),
        list_column(0, "kfem"),
        list_column(0, "kmas", 4).joined(),
        list_column(0, "kfrm").copied(),
        list_column(0, "kakz").copied(),
        list_column(0, "kstk", 4).copied(),
        day_column(0, "kjbg"),
        day_column(0, "kjen").joined(),
        list_column(0, "kref", 9).copied(),
        list_column(0, "kabt", 6).copied(),
        list_column(1, "knam"),
        list_column(1, "kfrb", 4),
        list_column(1, "krau"),
        list_column(1, "ktsn", 4).copied(),
        list_column(1, "ktsx", 4).copied().joined(),
        list_column(1, "kmpn", 4).copied(),
        list_column(1, "kmpx", 4).copied().joined(),
        list_column(1, "kftx", 5).copied(),
        list_column(1, "kffx", 6).copied().joined(),
        list_column(1, "kkgr", 5).copied(),
        list_column(2, "kvor", 8),
        list_column(2, "ktex"),
    };
    return {slots, fields, layout};
}

// The setting for annual periods only decides whether the column "ljwt" is hidden. The field
// itself stays in the map, so its value is checked either way.
FieldMap teacher_field_map(AnnualPeriods annual_periods) {
    using namespace teacher_limits;
    namespace person = teacher_personal;
    namespace duties = teacher_duties;
    // As with classes, the head and the main data record are required and the rest may be absent.
    static constexpr RecordSlot slots[] = {
        {teacher_head::code},
        {code},
        {.code = "L2", .optional = true},
        {.code = person::code, .optional = true},
        {.code = duties::code, .optional = true},
        {.code = text_line::code, .optional = true},
    };
    // Three pairs must stay together, minimum first: "ltsn" and "ltsx", "lhon" and "lhox", "lmpn"
    // and "lmpx". "lsol" is tested twice: its check code looks only for a '-', and its kind then
    // refuses text that is no number, so "abc" passes the first test and fails the second. "ljwt"
    // is no plain number: it also takes a fraction such as "12/5" or a code such as "T12 ", while
    // "T13 " is refused.
    static constexpr FieldDescriptor fields[] = {
        key_field("lknm", teacher_head::code),
        name_field("lnam", teacher_head::code),
        element_room_field("lrau", teacher_head::code, teacher_head::room, 1751),
        field("lakz", code, teacher_limits::options, 1752).as(FieldKind::options).helped_by(2324),
        field("lfrb", code, colour, label::colour),
        field("ltsn", code, min_periods_per_day, label::min_periods_per_day).as(minimum),
        field("ltsx", code, max_periods_per_day, label::max_periods_per_day).as(maximum),
        field("lhon", code, min_gaps, 1753).as(minimum),
        field("lhox", code, max_gaps, 1754).as(maximum),
        field("lmpn", code, min_lunch_periods, label::min_lunch_periods).as(minimum),
        field("lmpx", code, max_lunch_periods, label::max_lunch_periods).as(maximum),
        field("lhtx", code, max_consecutive_periods, 1755),
        field("lsol", code, obligation, 1756).as(number).checked(CheckCode::not_negative),
        department_field("labt", code, department),
        field("lwrt", code, factor, 1757).helped_by(2350).checked(CheckCode::factor),
        field("lnum", person::code, person::number, 1758),
        field("lsta", person::code, person::status, 1759),
        department_field("lab2", person::code, person::second_department, 1760),
        department_field("lab3", person::code, person::third_department, 1761),
        field("lstk", person::code, person::statistic, label::statistic),
        field("lpax", duties::code, duties::max_supervisions, 1762).as(number),
        field("ltrp", duties::code, duties::free_marginal_periods, 1763).as(number),
        field("ljwt", duties::code, duties::annual_periods, label::annual_periods)
            .checked(CheckCode::lesson_value),
        remark_field("ltxt"),
    };
    // Every teacher field has a column here. A joined column comes directly after its partner, as
    // "ltsx" does after "ltsn".
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "lknm"),
        list_column(0, "lsol", 6).with_decimals(2).copied(),
        list_column(0, "lwrt", 7).with_decimals(3),
        list_column(0, "lnum"),
        list_column(0, "lsta"),
        list_column(0, "lpax", 6).copied(),
        list_column(1, "lnam"),
        list_column(1, "lfrb", 5),
        list_column(1, "labt", 6).copied(),
        list_column(1, "lab2", 6),
        list_column(1, "lab3", 6),
        list_column(1, "lstk", 4).copied(),
        list_column(2, "lrau"),
        list_column(2, "lakz").copied(),
        list_column(2, "ltsn", 4).copied(),
        list_column(2, "ltsx", 5).copied().joined(),
        list_column(2, "lhon", 4).copied(),
        list_column(2, "lhox", 5).copied().joined(),
        list_column(2, "lmpn", 4).copied(),
        list_column(2, "lmpx", 5).copied().joined(),
        list_column(2, "lhtx", 6).copied(),
        list_column(2, "ltrp", 6),
        list_column(3, "ljwt", 8).with_decimals(2),
        list_column(3, "ltxt"),
    };
    // "ljwt" must remain in the layout, since its entry is looked up by name and changed without a
    // test.
    return annual_periods_apply({slots, fields, layout}, "ljwt", annual_periods);
}

// Gives bare descriptors without slots or a layout. They point at the columns of the qualification
// with index 0 only; another one needs its own places.
std::span<const FieldDescriptor> qualification_fields() {
    using namespace teacher_qualification;
    // "lbfa" takes the key of a subject or of a subject group; a match replaces what was typed
    // with the stored spelling, and an unknown key is only a warning. The two grades are plain
    // numbers, not a minimum and a maximum, so these descriptors do not have them compared.
    static constexpr FieldDescriptor fields[] = {
        field("lbfa", code, subject(0), 3355).checked(CheckCode::subject_or_group).helped_by(2764),
        field("lbsv", code, lowest_grade(0), 3356).as(number).helped_by(2765),
        field("lbsb", code, highest_grade(0), 3357).as(number).helped_by(2765),
    };
    // The span refers to the array without owning it, which is why the array is static.
    return fields;
}

// A room has no `element_room_field`; "rrau" refers to another room as a plain reference, so an
// unknown key there is an error.
FieldMap room_field_map() {
    using namespace room_data;
    static constexpr RecordSlot slots[] = {
        {room_head::code},
        {code},
        {.code = room_zones::code, .optional = true},
        {.code = text_line::code, .optional = true},
    };
    // The blank among the characters of "rrgw" lets the weight be left out. "rgg1" and "rgg2"
    // accept a text with '*' or '?' without a search; other keys must match a zone or a group of
    // zones, or a warning follows.
    static constexpr FieldDescriptor fields[] = {
        key_field("rknm", room_head::code),
        name_field("rnam", room_head::code),
        field("rrau", room_head::code, room_head::alternative, 1771).refers_to(ElementKind::room),
        field("rakz", code, room_data::options, 1772).as(FieldKind::options).helped_by(2364),
        field("rfrb", code, colour, label::colour),
        field("rdsl", code, travel_symbol, 1773).checked(CheckCode::travel_symbol),
        field("rrgw", code, occupancy_weight, 1774).one_of("01234 "),
        field("rkap", code, capacity, 1775).as(number),
        department_field("rabt", code, department),
        field("rgg1", room_zones::code, room_zones::first_zone, 1776).checked(CheckCode::zone),
        field("rgg2", room_zones::code, room_zones::second_zone, 1777).checked(CheckCode::zone),
        remark_field("rtex"),
    };
    // Key and name are repeated on every page, unlike for classes and teachers, where only the key
    // is. Every room field has a column.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "rknm"),
        list_column(every_page, "rnam"),
        list_column(0, "rrau"),
        list_column(0, "rrgw", 6).copied(),
        list_column(0, "rakz", 6).copied(),
        list_column(0, "rdsl", 6).copied(),
        list_column(0, "rabt").copied(),
        list_column(0, "rkap", 6),
        list_column(0, "rfrb", 5),
        list_column(1, "rgg1").copied(),
        list_column(1, "rgg2").copied(),
        list_column(1, "rtex"),
    };
    return {slots, fields, layout};
}

// The map of subjects also holds the group name by which other fields can refer to several
// subjects at once.
FieldMap subject_field_map() {
    using namespace subject_data;
    static constexpr RecordSlot slots[] = {
        {subject_head::code},
        {code},
        {.code = "F2", .optional = true},
        {.code = "F3", .optional = true},
        {.code = text_line::code, .optional = true},
    };
    // "fwsn" and "fwsx", and "fnsn" and "fnsx", must stay neighbours with the minimum first.
    // "fnm2" is the column that a check for a subject or group searches besides the key: a group
    // is known once some subject names it here, so changing the last such entry leaves references
    // to the group undefined.
    static constexpr FieldDescriptor fields[] = {
        key_field("fknm", subject_head::code),
        name_field("fnam", subject_head::code),
        element_room_field("frau", subject_head::code, subject_head::room, 1781),
        field("fakz", code, subject_data::options, 1782).as(FieldKind::options).helped_by(2344),
        field("ffrb", code, colour, label::colour),
        field("fwsn", code, min_periods_per_week, label::min_periods_per_week).as(minimum),
        field("fwsx", code, max_periods_per_week, label::max_periods_per_week).as(maximum),
        field("fnsn", code, min_afternoon_periods, 1783).as(minimum),
        field("fnsx", code, max_afternoon_periods, 1784).as(maximum),
        field("fffk", code, class_succession, label::class_succession)
            .checked(CheckCode::succession),
        field("fffl", code, teacher_succession, label::teacher_succession)
            .checked(CheckCode::succession),
        field("fstk", code, statistic, label::statistic),
        field("fnm2", code, subject_group, 1785),
        field("fwrt", code, factor, 1786).helped_by(2359).checked(CheckCode::factor),
        remark_field("ftxt"),
    };
    // Every subject field has a column, in an order that differs from the fields: "fstk" comes
    // early here and late there. A new field needs an entry here to appear in the list, but is
    // validated without one.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "fknm"),
        list_column(every_page, "fnam"),
        list_column(0, "fstk", 4).copied(),
        list_column(0, "fakz").copied(),
        list_column(0, "fnm2"),
        list_column(0, "fwrt", 7).with_decimals(3).copied(),
        list_column(0, "fwsn", 4).copied(),
        list_column(0, "fwsx", 4).copied().joined(),
        list_column(1, "frau"),
        list_column(1, "fnsn", 4).copied(),
        list_column(1, "fnsx", 5).copied().joined(),
        list_column(1, "fffk"),
        list_column(1, "fffl"),
        list_column(1, "ffrb", 4),
        list_column(1, "ftxt"),
    };
    return {slots, fields, layout};
}

}  // namespace kadro::records
