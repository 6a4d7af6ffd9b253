/*
 * Joins one constant table of descriptors for the school's settings with a layout that the caller
 * supplies. Each descriptor carries the code of its own record, so a single form can mix fields
 * from several header records. The layout picks fields by name, and a descriptor that it leaves
 * out does no harm. The resulting map has no record slots, which sets it apart from the maps of
 * lessons and lesson groups.
 */
#include "records/dictionary/header_fields.h"

#include "data_format/header_records.h"

namespace kadro::records {

namespace {

using enum FieldKind;
namespace run = optimisation_settings;
namespace series = school_totals;

// The help numbers here do not follow the usual offset, so each row sets its own: alnd would get
// 10442 + 1000 = 11442 but takes 11443, and 0 replaces the derived number for alup, alop and aplv.
// Names must stay unique because the search takes the first match. Places need not be: afdr and
// ofdr edit the same stored character under different labels, while atx1 and atx2 share place and
// label and differ in the record.
constexpr FieldDescriptor header_fields[] = {
    field("alnd", country::code, country::symbol, 10442).helped_by(11443),
    field("asnr", school_details::code, school_details::school_code, 1360).helped_by(2851),
    field("atx1", school_name::code, school_name::text, 10440).helped_by(2852),
    field("atx2", school_name::second_code, school_name::text, 10440).helped_by(2852),
    field("amit", week_settings::code, week_settings::classes_at_lunch, 3291)
        .as(number)
        .helped_by(2853),
    field("alup", module_request::code, module_request::last_entry_time, 10441).helped_by(0),
    field("alop", module_request::code, module_request::last_request_time, 3438).helped_by(0),
    field("aplv", module_request::code, module_request::counter, 392).helped_by(0),

    field("aanf", school_year::code, school_year::first_day, 1300).helped_by(2854),
    field("aend", school_year::code, school_year::last_day, 1301).helped_by(2854),
    field("awoc", school_year::code, school_year::week_types, 1336).as(number).helped_by(2855),
    field("aday", school_year::code, school_year::chosen_day, 1322)
        .checked(CheckCode::school_day)
        .helped_by(2856),
    field("asti", school_year::code, school_year::chosen_day_is_today, 1465)
        .as(yes_no)
        .helped_by(2857),

    field("aub1", page_header::code, page_header::text, 314).helped_by(2858),
    field("aub2", page_header::second_code, page_header::text, 314).helped_by(2858),
    field("afu1", page_footer::code, page_footer::text, 315).helped_by(2859),
    field("afu2", page_footer::second_code, page_footer::text, 315).helped_by(2859),
    field("afdr", run::code, run::print_errors, 1321).as(yes_no).helped_by(2860),

    field("ajws", load_settings::code, load_settings::annual_periods, 1332)
        .as(yes_no)
        .helped_by(2861),
    field("awof", load_settings::code, load_settings::without_subject_factor, 3211)
        .as(yes_no)
        .helped_by(2862),
    field("awns", load_settings::code, load_settings::school_days_only, 3212)
        .as(yes_no)
        .helped_by(2863),

    field("ozop", run::code, run::intensity, 5450).as(number).helped_by(2871),
    field("oprz", run::code, run::stop_percentage, 5451).as(number).helped_by(2872),
    field("ovfx", run::code, run::fix_previous, 5453).as(yes_no).helped_by(2873),
    field("oavp", week_settings::code, week_settings::similarity, 5332)
        .checked(CheckCode::weight_to_4)
        .helped_by(2874),
    field("obas", series::code, series::careful_optimisation, 5323).as(yes_no).helped_by(2875),
    field("ofdr", run::code, run::print_errors, 7457).as(yes_no).helped_by(2860),
    field("ohol", run::code, run::avoid_teacher_gaps, 5454).as(yes_no).helped_by(2876),
    field("ospe", run::code, run::harden_day_requests, 5455).as(yes_no).helped_by(2877),
    field("okft", run::code, run::avoid_more_free_days, 5456).as(yes_no).helped_by(2878),
    field("okap", run::code, run::room_capacities, 5324).as(yes_no).helped_by(2879),
    field("ovar", series::code, series::timetables_to_propose, 5325).as(number).helped_by(2880),
    field("oart", series::code, series::optimisation_type, 5326).one_of("ABCabc ").helped_by(2881),
    field("oapz", series::code, series::increase_percentage, 5330).as(number).helped_by(2882),
    field("oast", series::code, series::stop_after_series, 5331).as(yes_no).helped_by(2883),
};

}  // namespace

// The slots stay empty, so line_code() gives an empty code and is_per_line() gives false, but
// head_code() and letter() must not be called on this map: they read the first slot. A wrong name
// in the layout is not noticed here, only when field_of() looks it up.
FieldMap header_field_map(std::span<const LayoutEntry> layout) {
    return {{}, header_fields, layout};
}

}  // namespace kadro::records
