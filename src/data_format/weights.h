// Where the optimisation weights stand: one digit each, spread over the records B3 to B5.
#pragma once

#include "data_format/header_records.h"

namespace kadro {

/// One column of one header record.
struct WeightField {
    // Selects the header record. Column numbers repeat between records, so `field` means nothing
    // without it: column 14 is `similarity` in B3, `optional_subjects_last` in B4 and
    // `not_in_marginal_period` in B5.
    int position;
    Field field;
};

namespace weight_field {

// The three builders differ only in the record they point to. Each fixes the width at 1, so a
// constant below states just its column.
constexpr WeightField in_b3(int column) {
    return {week_settings::position, {.column = column, .width = 1}};
}
constexpr WeightField in_b4(int column) {
    return {weight_digits::position, {.column = column, .width = 1}};
}
constexpr WeightField in_b5(int column) {
    return {optimisation_settings::position, {.column = column, .width = 1}};
}

// The numbers are columns of the stored record, not a running index. Changing one makes the name
// refer to another digit of existing files.
inline constexpr WeightField subject_once_a_day = in_b3(10);
inline constexpr WeightField double_period_errors = in_b3(11);
inline constexpr WeightField class_gaps = in_b3(12);
inline constexpr WeightField blocks_at_margins = in_b3(13);
inline constexpr WeightField similarity = in_b3(14);  ///< with the previous timetable
// B4 is used without a gap from column 3 to column 30, so a constant moved within this block
// collides with a neighbour unless that one moves too.
inline constexpr WeightField room_occupancy = in_b4(3);
inline constexpr WeightField class_requests = in_b4(4);
inline constexpr WeightField subject_requests = in_b4(5);
inline constexpr WeightField room_requests = in_b4(6);
inline constexpr WeightField two_periods_apart = in_b4(7);  ///< not on consecutive days
inline constexpr WeightField three_periods_apart = in_b4(8);
inline constexpr WeightField even_distribution = in_b4(9);
inline constexpr WeightField class_periods_per_day = in_b4(10);
inline constexpr WeightField class_lunch_break = in_b4(11);
inline constexpr WeightField class_subject_succession = in_b4(12);
inline constexpr WeightField same_period_each_day = in_b4(13);
inline constexpr WeightField optional_subjects_last = in_b4(14);
inline constexpr WeightField optional_subjects_at_margins = in_b4(15);
inline constexpr WeightField marginal_subjects_last = in_b4(16);
inline constexpr WeightField marginal_subjects_at_margins = in_b4(17);
inline constexpr WeightField outlying_rooms = in_b4(18);
inline constexpr WeightField main_subjects_per_day = in_b4(19);
inline constexpr WeightField consecutive_main_subjects = in_b4(20);
inline constexpr WeightField lesson_requests = in_b4(21);
inline constexpr WeightField room_capacities = in_b4(22);
inline constexpr WeightField teacher_double_gaps = in_b4(23);
inline constexpr WeightField teacher_isolated_periods = in_b4(24);
inline constexpr WeightField teacher_requests = in_b4(25);
inline constexpr WeightField teacher_gaps = in_b4(26);
inline constexpr WeightField teacher_periods_per_day = in_b4(27);
inline constexpr WeightField teacher_lunch_break = in_b4(28);
inline constexpr WeightField teacher_subject_succession = in_b4(29);
inline constexpr WeightField teacher_consecutive_periods = in_b4(30);
// The B5 columns are scattered: nothing here names column 7 or columns 10 to 13, so the numbers
// must not be closed up. This one holds a period, not a weight, and the two constants after it
// refer to that boundary.
inline constexpr WeightField main_subject_boundary = in_b5(6);  ///< a period
inline constexpr WeightField main_subjects_after_boundary = in_b5(8);
inline constexpr WeightField main_subjects_before_boundary = in_b5(9);
inline constexpr WeightField not_in_marginal_period = in_b5(14);     ///< lesson option G
// Also a plain value: code that goes through these fields as weights has to treat this count and
// `main_subject_boundary` separately.
inline constexpr WeightField last_morning_period_limit = in_b5(28);  ///< a count
inline constexpr WeightField last_morning_period = in_b5(29);
inline constexpr WeightField teacher_free_margins = in_b5(30);

}  // namespace weight_field
}  // namespace kadro
