/*
 * Holds constant tables that assign the optimiser's rules to six weighting screens, and turns one
 * such table into a form. Each rule is a field descriptor that names the header record and the
 * place of its value, the check for input and the number of its label. The order within a table
 * gives the order of the rows on the form, and the order of the screens gives the order of paging.
 * The same tables can serve a printout, since they do not contain any screen positions.
 */
#include "main_menu_1/settings/weight_screens.h"

#include "data_format/weights.h"
#include "main_menu_1/commands.h"

namespace kadro::main_menu_1 {
namespace {

using records::CheckCode;
using records::FieldDescriptor;
using enum CheckCode;
using namespace weight_field;

// The rules follow from this row downwards without gaps.
constexpr int first_row = 4;
constexpr int digit_column = 2;

// Finds the record code from the position of the header record: header_codes is a run of
// two-character codes, so position 3 takes the characters at 6 and 7. A position past the end of
// the codes makes substr fail, which in these constant tables stops the compilation.
constexpr FieldDescriptor rule(std::string_view name, WeightField place, CheckCode check,
                               int label) {
    constexpr std::size_t code_length = 2;
    const std::string_view record =
        header_codes.substr(code_length * static_cast<std::size_t>(place.position), code_length);
    return records::field(name, record, place.field, label).checked(check);
}

/// The weight of the teachers' time requests stands on two screens.
constexpr FieldDescriptor teacher_requests_rule = rule("gl02", teacher_requests, weight_to_4, 3930);

// The names identify the fields on the form, and the layout refers to them by name, so a name must
// not occur twice within one table.
constexpr FieldDescriptor class_rules[] = {
    rule("gk01", class_gaps, weight_to_5, 3903),
    rule("gk02", class_periods_per_day, weight_to_5, 3913),
    rule("gk03", class_lunch_break, weight_to_5, 3914),
    rule("gk04", class_subject_succession, weight_to_5, 3915),
};

// The limit for the last morning period is a number and not a weight, so it has no weight check
// and is marked as a number instead.
constexpr FieldDescriptor teacher_rules[] = {
    rule("gl01", teacher_isolated_periods, weight_to_5, 3936),
    teacher_requests_rule,
    rule("gl03", teacher_gaps, weight_to_5, 3931),
    rule("gl04", teacher_double_gaps, weight_to_4, 3937),
    rule("gl05", teacher_periods_per_day, weight_to_5, 3932),
    rule("gl06", teacher_lunch_break, weight_to_4, 3933),
    rule("gl07", teacher_subject_succession, weight_to_4, 3934),
    rule("gl08", teacher_consecutive_periods, weight_to_5, 3935),
    rule("gl0b", teacher_free_margins, weight_to_5, 3942),
    rule("gl09", last_morning_period_limit, none, 3939).as(records::FieldKind::number),
    rule("gl0a", last_morning_period, weight_to_4, 3940),
};

constexpr FieldDescriptor room_rules[] = {
    rule("gr01", room_occupancy, weight_to_4, 3906),
    rule("gr02", outlying_rooms, weight_to_5, 3921),
    rule("gr03", room_capacities, weight_to_4, 3926),
};

constexpr FieldDescriptor subject_rules[] = {
    rule("gf01", optional_subjects_last, weight_to_4, 3917),
    rule("gf02", optional_subjects_at_margins, weight_to_4, 3918),
    rule("gf03", marginal_subjects_last, weight_to_4, 3919),
    rule("gf04", marginal_subjects_at_margins, weight_to_4, 3920),
    rule("gf05", main_subjects_per_day, weight_to_4, 3922),
    rule("gf06", consecutive_main_subjects, weight_to_4, 3923),
    rule("gf07", not_in_marginal_period, weight_to_4, 3941),
};

// The boundary for main subjects is a period and not a weight. Its check also decides how the form
// shows it, so changing the check changes the display too.
constexpr FieldDescriptor distribution_rules[] = {
    rule("gs01", subject_once_a_day, weight_to_5, 3901),
    rule("gs02", double_period_errors, weight_to_5, 3902),
    rule("gs03", blocks_at_margins, weight_to_4, 3904),
    rule("gs05", two_periods_apart, weight_to_5, 3910),
    rule("gs06", three_periods_apart, weight_to_5, 3911),
    rule("gs07", even_distribution, weight_to_4, 3912),
    rule("gs08", same_period_each_day, weight_to_4, 3916),
    rule("gs09", main_subject_boundary, period, 3927),
    rule("gs10", main_subjects_after_boundary, weight_to_4, 3928),
    rule("gs11", main_subjects_before_boundary, weight_to_4, 3929),
};

// Begins with the descriptor that the teachers' table uses as well, so both screens edit the same
// stored value.
constexpr FieldDescriptor request_rules[] = {
    teacher_requests_rule,
    rule("gz01", class_requests, weight_to_5, 3907),
    rule("gz02", subject_requests, weight_to_4, 3908),
    rule("gz03", room_requests, weight_to_4, 3909),
    rule("gz04", lesson_requests, weight_to_4, 3924),
};

// A screen is found by its command and titled by the message number beside it. A new screen needs
// just a line here to take part in paging.
constexpr WeightScreen screens[] = {
    {command::weigh_classes, 601, class_rules},
    {command::weigh_teachers, 602, teacher_rules},
    {command::weigh_rooms, 603, room_rules},
    {command::weigh_subjects, 604, subject_rules},
    {command::weigh_distribution, 3620, distribution_rules},
    {command::weigh_requests, 7612, request_rules},
};

}  // namespace

std::span<const WeightScreen> weight_screens() {
    // The table lives as long as the program, so the span may be kept.
    return screens;
}

// The map takes the screen's descriptors as they are and gets one layout entry for each.
records::FieldMap menu1_weighting_fields_select(const WeightScreen& screen) {
    records::FieldMap map({}, screen.fields, {});
    // The longest table has 11 rules and fills rows 4 to 14. The weighting screen writes its
    // paging hint on row 17, so a table can grow to 13 rules before it reaches the hint.
    for (int row = first_row; const FieldDescriptor& field : screen.fields) {
        map.layout.push_back(records::form_field(field.name, row++, digit_column)
                                 .value_first()
                                 .shown_as(field.check == period ? records::Display::period
                                                                 : records::Display::plain));
    }
    return map;
}

}  // namespace kadro::main_menu_1
