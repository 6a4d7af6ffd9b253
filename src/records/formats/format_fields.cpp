/*
 * Describes the fields of a print format as tables: the records a format consists of, the fields
 * in them, and what the list and the detail form show. print_format_field_map joins these tables
 * for the list; print_format_detail_map takes the same records and fields but builds its layout
 * when called, from a string of field names chosen by type. Fields are known everywhere by their
 * four-letter names, which print_format_field_check tests as well, so a name has to be changed in
 * all these places at once.
 */
#include "records/formats/format_fields.h"

#include <array>

namespace kadro::records {
namespace {

using enum FieldKind;
namespace head = format_head;
namespace cell = format_cell;
namespace range = format_range;
namespace settings = format_options;
namespace frame = format_picture_frame;

/// Printing expects F0 to F4 in this order and without a gap.
constexpr RecordSlot format_slots[] = {
    {head::code},
    {format_name::code},
    {cell::code},
    {range::code},
    {settings::code},
    {.code = format_control::code, .optional = true},
    {.code = frame::code, .optional = true},
    {.code = format_picture::code, .optional = true},
};

// clang-format off
constexpr FieldDescriptor format_fields[] = {
    field("f-nr", head::code, head::number, 5501).as(own_key),
    field("ffor", head::code, head::type, 5503).as(number).preset_to("01"),
    field("fart", head::code, head::element_kind, 5504).one_of("KLRH").localised(LetterClass::element_kind).preset_to("K"),
    field("fpag", head::code, head::timetables_per_page, 5523).as(number),
    field("ffil", head::code, head::gap_shading, 5514).one_of(" 0123"),
    field("flrd", head::code, head::left_margin, 5515).as(number),
    field("ffgr", head::code, head::subject_group, 5535).as(yes_no),
    field("fnam", format_name::code, format_name::name, 5502),

    field("fsus", cell::code, cell::columns, 5506).as(number).preset_to("05"),
    field("fzus", cell::code, cell::lines, 5505).as(number).preset_to("01"),
    field("fzvt", cell::code, cell::periods_per_horizontal_divider, 5527).as(number),
    field("ftzw", cell::code, cell::horizontal_divider, 5529),
    field("fsvt", cell::code, cell::periods_per_vertical_divider, 5528).as(number),
    field("ftzs", cell::code, cell::vertical_divider, 5531),
    field("fubs", cell::code, cell::heading_per_timetable, 5525).as(yes_no),
    field("fstn", cell::code, cell::period_label, 5526).as(yes_no),

    field("ftgv", range::code, range::first_day, 5507),
    field("fstv", range::code, range::first_period, 5508).as(number),
    field("ftgb", range::code, range::last_day, 5509),
    field("fstb", range::code, range::last_period, 5510).as(number),
    field("fssv", range::code, range::first_daily_period, 5511).as(number),
    field("fssb", range::code, range::last_daily_period, 5512).as(number),
    field("fdst", range::code, range::double_dividers, 5539).as(yes_no),

    field("fzlg", settings::code, settings::line_length, 5516).as(number),
    field("fzwz", settings::code, settings::blank_lines, 5524).as(number),
    field("fleg", settings::code, settings::coupling_footnotes, 5532).as(yes_no),
    field("fgrf", settings::code, settings::graphics, 5513).one_of(" 012"),
    field("flna", settings::code, settings::full_names, 5538).as(yes_no),
    field("fdop", settings::code, settings::doubles_as_singles, 5533).as(yes_no),
    field("fpau", settings::code, settings::supervisions, 5534).as(yes_no),
    field("fubt", settings::code, settings::heading_per_day, 5537).as(yes_no),
    field("fnou", settings::code, settings::no_empty_lines, 5536).as(yes_no),

    field("fesq", format_control::code, format_control::sequence_name, 5517),
    field("fbm1", frame::code, frame::top, 5519).as(number),
    field("fbm2", frame::code, frame::left, 5520).as(number),
    field("fbm3", frame::code, frame::bottom, 5521).as(number),
    field("fbm4", frame::code, frame::right, 5522).as(number),
    field("fbmf", format_picture::code, format_picture::file_name, 5518),
};

// Number and name stand on every page, so a row can still be told apart after turning from page 0
// to page 1. The line length is for display only, because line_length_update works it out and
// would overwrite anything typed there.
constexpr LayoutEntry format_list[] = {
    list_column(every_page, "f-nr", 4),
    list_column(every_page, "fnam"),
    list_column(0, "ffor", 5).copied(),
    list_column(0, "fart", 5).copied(),
    list_column(0, "fzus", 6).copied(),
    list_column(0, "fsus", 5).copied(),
    list_column(0, "ftgv", 6).copied(),
    list_column(0, "fstv", 4).copied(),
    list_column(0, "ftgb", 4).copied(),
    list_column(0, "fstb", 4).copied(),
    list_column(0, "fssv", 5).copied(),
    list_column(0, "fssb", 4).copied(),
    list_column(1, "fgrf", 5).copied(),
    list_column(1, "ffil", 5),
    list_column(1, "flrd", 5),
    list_column(1, "fzlg", 5).copied().display_only(),
    list_column(1, "fesq").copied(),
    list_column(1, "fbmf"),
    list_column(1, "fbm1"),
    list_column(1, "fbm2"),
    list_column(1, "fbm3"),
    list_column(1, "fbm4"),
};

// One type's detail form. The order of the names is the order of the rows on the screen.
struct DetailForm {
    FormatType type;
    std::string_view fields;  ///< four letters and a blank each
};

// Used for both line_per_period and line_per_day, so a field added here appears in the forms of
// both.
constexpr std::string_view timetable_details = "fart fpag fzwz fubs fstn fzvt fsvt ftzw ftzs fleg fdop fpau ffgr fnou";
// Shared in the same way by room_statistics and free_periods.
constexpr std::string_view list_details = "fart fpag fzvt ftzw";

// A type without an entry here has no detail form, and print_format_details then does nothing.
// Adding a form takes only a new entry, as long as its names are all in format_fields.
constexpr DetailForm detail_forms[] = {
    {FormatType::line_per_period, timetable_details},
    {FormatType::line_per_day, timetable_details},
    {FormatType::week_summary, "fart fstn fzvt fsvt ftzw ftzs fleg fdop fpau ffgr fnou fubt"},
    {FormatType::summary_line_per_element, "fart fpag fzwz fstn fzvt fsvt ftzw ftzs flna fleg fdop fpau ffgr fnou fdst"},
    {FormatType::summary_line_per_period, "fart fpag fzwz fstn fzvt fsvt ftzw ftzs fleg fdop flna fubt fpau ffgr fnou fdst"},
    {FormatType::room_statistics, list_details},
    {FormatType::free_periods, list_details},
    {FormatType::subject_timetable, "fart fpag fzwz fubs"},
};
// clang-format on

constexpr std::size_t name_length = 4;
constexpr int first_detail_row = 5;
constexpr int values_end_column = 5;

}  // namespace

FieldMap print_format_field_map() {
    return {format_slots, format_fields, format_list};
}

// Finds the entry for the type and gives each of its names a row of its own, from first_detail_row
// downwards. The result is empty for a type that has no entry, which callers must test for.
std::optional<FieldMap> print_format_detail_map(FormatType type) {
    for (const DetailForm& form : detail_forms) {
        if (form.type != type)
            continue;
        // Starts with an empty layout, since the columns of the list have no place in the form;
        // the loop fills it.
        FieldMap map(format_slots, format_fields, {});
        int row = first_detail_row;
        // Steps by five, the name and its blank. "fart fpag fzwz fubs" is 19 long, so the names at
        // 0, 5, 10 and 15 are read into rows 5 to 8 and the loop ends at 20. A second blank
        // between two names would shift all that follow.
        for (std::size_t at = 0; at < form.fields.size(); at += name_length + 1) {
            // The result of the search is used without a test, so each name in detail_forms must
            // also stand in format_fields, spelt the same.
            const FieldDescriptor& shown = *map.field_find(form.fields.substr(at, name_length));
            // Lines the values up on their right edge: one of width 2 starts in column 3 and one
            // of width 1 in column 4, so both end in column 4. A field of width 5 would start in
            // column 0, so the forms can only take narrower ones.
            map.layout.push_back(
                form_field(shown.name, row++, values_end_column - shown.place.width).value_first());
        }
        return map;
    }
    return std::nullopt;
}

}  // namespace kadro::records
