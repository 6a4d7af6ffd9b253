/*
 * Describes the records of a summary format to the data dictionary and lays them out in two ways:
 * as a list of formats spread over pages, and as a detail form for one format. Both maps use the
 * same slots and field descriptors and differ in their layout. Layouts refer to fields by short
 * name, so renaming a field means renaming it in each layout that shows it.
 */
#include "allocation/summaries/summary_fields.h"

#include "data_format/summary_formats.h"

namespace kadro::allocation {
namespace {

using namespace records;
using enum FieldKind;
namespace head = summary_head;
namespace part = summary_field;

// The records of the three fields share one set of positions, and the record code alone tells them
// apart.
constexpr RecordSlot slots[] = {
    {head::code},
    {part::first_code},
    {part::second_code},
    {part::third_code},
    {.code = summary_timetable::code, .optional = true},
};

// Gives the kind the same position, check and localised letters in the three records. The callers
// add the presets L, F and K, which already differ from one another.
constexpr FieldDescriptor kind_field(std::string_view name, std::string_view code, int label) {
    return field(name, code, part::item, label)
        .checked(CheckCode::summary_item)
        .localised(LetterClass::element_kind);
}

// clang-format off
constexpr FieldDescriptor fields[] = {
    field("mdnr", head::code, head::number, 13301).as(own_key),
    field("mnpg", head::code, head::page_per_element, 13302).as(yes_no),
    field("must", head::code, head::lesson_statistic, 13319),
    field("mwrt", head::code, head::coefficients, 13304).as(yes_no),
    field("mrfk", head::code, head::periods_check, 13305).as(yes_no),
    field("mlbf", head::code, head::qualifications_check, 13306).as(yes_no),
    field("moni", head::code, head::without_reductions, 13307).as(yes_no),
    field("monu", head::code, head::without_ordinary, 13308).as(yes_no),
    field("mnsu", head::code, head::sums_only, 13309).as(yes_no),
    field("mmat", head::code, head::matrix, 13310).as(yes_no),
    field("mzmi", head::code, head::fewest_lines, 13315).as(number),
    field("mzma", head::code, head::most_lines, 13316).as(number),
    field("mzei", head::code, head::window_width, 13317).as(number),
    field("mgrf", head::code, head::grid_style, 13318).one_of(" 012"),
    field("mkop", head::code, head::all_numbers, 13320).as(yes_no),
    field("mklg", head::code, head::couplings, 5530).as(yes_no),

    kind_field("mfsa", part::first_code, 13311).preset_to("L"),
    field("mfvo", part::first_code, part::from, 13312).preset_to("#1"),
    field("mfbi", part::first_code, part::to, 13313).preset_to("#999"),
    field("mfsu", part::first_code, part::sums, 13314).as(yes_no),
    field("mfst", part::first_code, part::statistic, 13319),
    field("mabt", part::first_code, part::department, 13325),
    field("mseq", part::first_code, part::sequence, 10377),

    kind_field("mssa", part::second_code, 13322).preset_to("F"),
    field("msvo", part::second_code, part::from, 13312).preset_to("#1"),
    field("msbi", part::second_code, part::to, 13313).preset_to("#999"),
    field("mssu", part::second_code, part::sums, 13324).as(yes_no),
    field("msst", part::second_code, part::statistic, 13319),

    kind_field("mwsa", part::third_code, 13323).preset_to("K"),
    field("mwvo", part::third_code, part::from, 13312).preset_to("#1"),
    field("mwbi", part::third_code, part::to, 13313).preset_to("#999"),
    field("mwst", part::third_code, part::statistic, 13319),

    field("mstp", summary_timetable::code, summary_timetable::format, 13321).as(number),
};

// The first argument is the page: the number stands on every page, fields 1 and 2 on page 0, and
// field 3 on page 1. The sequence is also on page 1, although it is stored in the record of field
// 1.
constexpr LayoutEntry list[] = {
    list_column(every_page, "mdnr"),
    list_column(0, "mmat", 5),
    list_column(0, "mfsa", 6),
    list_column(0, "mfvo"),
    list_column(0, "mfbi"),
    list_column(0, "mfst", 5),
    list_column(0, "mfsu", 6),
    list_column(0, "mssa", 7),
    list_column(0, "msvo"),
    list_column(0, "msbi"),
    list_column(0, "msst", 5),
    list_column(0, "mssu", 5),
    list_column(1, "mwsa", 7),
    list_column(1, "mwvo"),
    list_column(1, "mwbi"),
    list_column(1, "mwst", 6),
    list_column(1, "mstp", 9),
    list_column(1, "mseq", 9),
};

// The order of the names is the order of the rows on the form.
constexpr std::string_view list_details[] = {
    "mnpg", "mzma", "mwrt", "mrfk", "mlbf", "moni", "monu", "mnsu", "must", "mkop", "mabt"};
constexpr std::string_view matrix_details[] = {
    "mzmi", "mzma", "mzei", "mgrf", "moni", "monu", "must", "mkop", "mklg"};
// clang-format on

constexpr int first_detail_row = 4;
// The column just behind the values: a value of width 2 starts in column 5 and one of width 1 in
// column 6, so both end in column 6.
constexpr int values_end_column = 7;

}  // namespace

FieldMap summary_format_field_map() {
    return {slots, fields, list};
}

FieldMap summary_format_detail_map(bool is_matrix) {
    using Names = std::span<const std::string_view>;
    FieldMap map(slots, fields, {});
    int row = first_detail_row;
    // The two arrays differ in length and so in type; as spans they fit one conditional
    // expression. Rows run from 4 to 14 for the eleven list details and from 4 to 12 for the nine
    // of a matrix. A name that the field table lacks would leave nothing to dereference.
    for (const std::string_view name : is_matrix ? Names(matrix_details) : Names(list_details))
        map.layout.push_back(
            form_field(name, row++, values_end_column - map.field_find(name)->place.width)
                .value_first());
    return map;
}

}  // namespace kadro::allocation
