// The field maps of lessons and lesson groups.
#include "data_format/lesson.h"
#include "records/dictionary/common_fields.h"

namespace kadro::records {

namespace {

using enum FieldKind;

// The head must stay first, since head_code() reads the first slot. No slot repeats per line, so
// line_code() is empty and a group takes one list line. Both group maps share this table.
constexpr RecordSlot group_slots[] = {
    {lesson_group_head::code},
    {lesson_group_data::code},
    {.code = lesson_group_value::code, .optional = true},
    {.code = lesson_group_pause::code, .optional = true},
};

// Both pause fields get this count because the first and last day of a pause stand in the same
// record; different counts would leave days without a partner.
constexpr int pause_lines = 12;
constexpr int first_week_label = 1831;

// Describes one week's character within the weeks field of the group's data record. The week
// counts from 0, one less than the number in the name: gw03 passes 2 and gets the column
// weeks.column + 2 and the label 1831 + 2 = 1833. The help is 2831 for every week, where the usual
// offset would give 2833. The blank among the allowed characters lets a week stay unmarked.
constexpr FieldDescriptor week_field(std::string_view name, int week) {
    const Field place{.column = lesson_group_data::weeks.column + week, .width = 1};
    return field(name, lesson_group_data::code, place, first_week_label + week)
        .one_of("Xx ")
        .helped_by(first_week_label + help_text_offset);
}

// The key comes first because key_field() returns the first descriptor. Both group lists use this
// table and pick their fields by name, so the week fields do not appear in the general list, nor
// the pause fields in the list of weeks.
constexpr FieldDescriptor group_fields[] = {
    key_field("gknm", lesson_group_head::code),
    name_field("gnam", lesson_group_head::code),
    field("gart", lesson_group_head::code, lesson_group_head::group_kind, 1821),
    field("gakz", lesson_group_data::code, lesson_group_data::options, 1822).as(options),
    field("gfrb", lesson_group_data::code, lesson_group_data::colour, label::colour),
    day_field("gvon", lesson_group_data::code, lesson_group_data::valid_from, label::valid_from),
    day_field("gbis", lesson_group_data::code, lesson_group_data::valid_until, label::valid_until),
    week_field("gw01", 0),
    week_field("gw02", 1),
    week_field("gw03", 2),
    week_field("gw04", 3),
    week_field("gw05", 4),
    week_field("gw06", 5),
    week_field("gw07", 6),
    week_field("gw08", 7),
    day_field("gfvo", lesson_group_pause::code, lesson_group_pause::first_day, 1823)
        .block_of(pause_lines),
    day_field("gfbi", lesson_group_pause::code, lesson_group_pause::last_day, 1824)
        .block_of(pause_lines),
    field("gwrt", lesson_group_value::code, lesson_group_value::factor, 1825)
        .checked(CheckCode::factor),
};

}  // namespace

// The tables are static and the map copies them, so a caller may change its map without touching
// the next one.
FieldMap lesson_field_map(AnnualPeriods annual_periods) {
    namespace head = lesson_head;
    namespace line = lesson_line;
    namespace values = lesson_line_values;
    namespace dates = lesson_dates;
    using enum CheckCode;
    // The line record has to stand before the values and text records, which repeat too:
    // line_code() takes the first repeating slot as the one that opens a list line.
    static constexpr RecordSlot slots[] = {
        {head::code},
        {.code = "U3", .optional = true},
        {.code = dates::code, .optional = true},
        {.code = line::code, .per_line = true},
        {.code = values::code, .optional = true, .per_line = true},
        {.code = text_line::code, .optional = true, .per_line = true},
    };
    // The number comes first as the key. Keep udpx directly after udpn, since a maximum finds its
    // minimum in the descriptor before it. The fields ubit and unvp have the same place as u-nr,
    // the lesson number; what they show comes from their display in the layout, and there they are
    // display_only, so the cursor passes over them and nothing typed can land in the number.
    static constexpr FieldDescriptor fields[] = {
        field("u-nr", head::code, head::number, 1791).as(number).checked(lesson_number),
        field("udef", head::code, head::locked, 1792),
        field("ustu", head::code, head::periods, 1793).checked(weekly_periods).preset_to("1"),
        field("ublo", head::code, head::block_periods, 1794).checked(block_periods),
        field("ustr", head::code, head::periods_in_room, 1795).checked(weekly_periods),
        field("udpn", head::code, head::min_doubles, 1796).as(minimum),
        field("udpx", head::code, head::max_doubles, 1797).as(maximum),
        field("uffk", head::code, head::class_succession, 1798).checked(class_succession),
        field("uffl", head::code, head::teacher_succession, label::teacher_succession)
            .checked(succession),
        field("upri", head::code, head::priority, 1799).as(number),
        field("uakz", head::code, head::options, 1800).as(options).helped_by(2376),
        field("ufrb", head::code, head::colour, label::colour),
        field("uist", head::code, head::value, 1801).checked(lesson_value).helped_by(2315),
        field("uukz", head::code, head::statistic, 1802),
        field("ubit", head::code, head::number, 1383).helped_by(0),
        field("unvp", head::code, head::number, 1382).helped_by(0),
        field("ugru", dates::code, dates::lesson_group, 1803).refers_to(ElementKind::lesson_group),
        day_field("uvon", dates::code, dates::valid_from, label::valid_from),
        day_field("ubis", dates::code, dates::valid_until, label::valid_until),
        field("ukkk", dates::code, dates::class_collision, 1804).checked(collision_symbol),
        field("ulkv", line::code, line::first_class_line, 1805),
        field("ulkb", line::code, line::last_class_line, 1806),
        field("ukla", line::code, line::school_class, 1807).refers_to(ElementKind::school_class),
        field("uler", line::code, line::teacher, 1808).refers_to(ElementKind::teacher),
        field("ufac", line::code, line::subject, 1809).refers_to(ElementKind::subject),
        field("urau", line::code, line::room, 1810).refers_to(ElementKind::room),
        field("uras", line::code, line::home_room, 1811).refers_to(ElementKind::room),
        field("uasu", values::code, values::pupils, 1812).as(number),
        field("utlg", values::code, values::subdivision, 1813).as(number),
        field("ujwt", values::code, values::annual_periods, label::annual_periods)
            .checked(lesson_value),
        field("uzwt", values::code, values::value, 1814).checked(lesson_value).helped_by(2315),
        field("uzst", values::code, values::statistic, 1815),
        remark_field("utxt"),
    };
    // The order matters where a column is joined, because it stands under the heading of the one
    // before it: udef must follow u-nr, and udpx must follow udpn. A width of 0, as for ukla,
    // means the field's length and a blank.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "u-nr", 5),
        list_column(every_page, "udef", 2).joined(),
        list_column(every_page, "ustu", 4).with(LayoutFlag::confirmed).copied(),
        list_column(every_page, "ukla").copied(),
        list_column(every_page, "uler").copied(),
        list_column(every_page, "ufac").copied(),
        list_column(0, "ulkv", 3),
        list_column(0, "ulkb", 3).joined(),
        list_column(0, "uasu", 4),
        list_column(0, "utlg", 2).joined(),
        list_column(0, "uist", 7).with_decimals(3),
        list_column(0, "uzwt", 8).with_decimals(3),
        day_column(0, "uvon"),
        day_column(0, "ubis"),
        list_column(0, "ubit", 3).shown_as(Display::state).display_only(),
        list_column(0, "unvp", 3).shown_as(Display::unplaced).display_only(),
        list_column(1, "uukz", 3),
        list_column(1, "uzst", 3),
        list_column(1, "urau"),
        list_column(1, "uras"),
        list_column(1, "ublo", 3),
        list_column(1, "ustr", 3).joined(),
        list_column(1, "udpn", 4),
        list_column(1, "udpx", 4).joined(),
        list_column(1, "uakz", 7).copied(),
        list_column(1, "ufrb", 5),
        list_column(1, "ukkk"),
        list_column(1, "uffk"),
        list_column(1, "uffl"),
        list_column(2, "upri", 5),
        list_column(2, "ugru"),
        list_column(2, "ujwt", 8).with_decimals(2),
        list_column(2, "utxt"),
    };
    // The name must match both the descriptor and the layout entry of the annual periods.
    return annual_periods_apply({slots, fields, layout}, "ujwt", annual_periods);
}

// The list of a group's general data. The last day of a pause is joined to the first, so gfbi must
// stay right behind gfvo.
FieldMap lesson_group_field_map() {
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "gknm"),
        list_column(0, "gnam"),
        list_column(0, "gakz").copied(),
        list_column(0, "gfrb", 5).copied(),
        list_column(0, "gwrt", 9).with_decimals(3),
        day_column(0, "gvon"),
        day_column(0, "gbis"),
        day_column(0, "gfvo"),
        day_column(0, "gfbi").joined(),
    };
    return {group_slots, group_fields, layout};
}

// Shows only as many weeks as the school has week types. The week columns must stay last and in
// ascending order, since the surplus is cut from the end of the layout.
FieldMap lesson_group_weeks_field_map(int week_types) {
    // The name and the weeks make one column, under one heading.
    static constexpr LayoutEntry layout[] = {
        list_column(every_page, "gknm"), list_column(0, "gnam", 21),
        list_column(0, "gw01").joined(), list_column(0, "gw02").joined(),
        list_column(0, "gw03").joined(), list_column(0, "gw04").joined(),
        list_column(0, "gw05").joined(), list_column(0, "gw06").joined(),
        list_column(0, "gw07").joined(), list_column(0, "gw08").joined(),
    };
    constexpr int most = lesson_group_data::weeks.width;
    // Below 2 week types, or from the full width upwards, nothing is cut and all week columns
    // appear. With a width of 8 and 5 week types, 8 - 5 = 3 are unused.
    const int unused = week_types >= 2 && week_types < most ? most - week_types : 0;
    // In that example 10 - 3 = 7 entries remain: the key, the name and gw01 to gw05. The
    // descriptors of the weeks cut off stay in the map, so field_find() still finds gw06 while
    // entry_find() gives -1.
    return {group_slots, group_fields,
            std::span(layout).first(std::size(layout) - static_cast<std::size_t>(unused))};
}

}  // namespace kadro::records
