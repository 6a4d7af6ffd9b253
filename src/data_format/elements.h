// The columns of classes, teachers, rooms, subjects and the other elements that lessons refer to.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// A class.
namespace class_head {
inline constexpr std::string_view code = "K0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
inline constexpr Field room{.column = 26, .width = 5};
}  // namespace class_head

/// The rules for a class's day.
namespace class_limits {
inline constexpr std::string_view code = "K1";
inline constexpr Field options{.column = 3, .width = 5};
inline constexpr Field colour{.column = 8, .width = 1};
inline constexpr Field min_periods_per_day{.column = 9, .width = 2};
inline constexpr Field max_periods_per_day{.column = 11, .width = 2};
inline constexpr Field min_lunch_periods{.column = 13, .width = 1};
inline constexpr Field max_lunch_periods{.column = 14, .width = 1};
inline constexpr Field max_consecutive_main_subjects{.column = 16, .width = 1};
inline constexpr Field max_main_subjects_per_day{.column = 17, .width = 1};
inline constexpr Field class_group{.column = 18, .width = 1};
inline constexpr Field grade{.column = 19, .width = 2};
inline constexpr Field statistic{.column = 21, .width = 1};
inline constexpr Field department{.column = 22, .width = 4};
inline constexpr Field factor{.column = 26, .width = 5};
}  // namespace class_limits

/// The size of a class and the dates of its lessons.
namespace class_pupils {
inline constexpr std::string_view code = "K2";
inline constexpr Field girls{.column = 3, .width = 3};
inline constexpr Field boys{.column = 7, .width = 3};
inline constexpr Field curriculum{.column = 11, .width = 5};
inline constexpr Field lessons_begin{.column = 16, .width = 4};  ///< mmdd
inline constexpr Field lessons_end{.column = 20, .width = 4};    ///< mmdd
}  // namespace class_pupils

/// Related classes. Columns 13-17 are the `free_block`.
namespace class_reference {
inline constexpr std::string_view code = "K4";
inline constexpr Field model_class{.column = 3, .width = 5};   ///< whose timetable is followed
inline constexpr Field previous_key{.column = 8, .width = 5};  ///< of the year before
}  // namespace class_reference

/// A teacher.
namespace teacher_head {
inline constexpr std::string_view code = "L0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
inline constexpr Field room{.column = 26, .width = 5};
}  // namespace teacher_head

/// The rules for a teacher's day, and the load owed.
namespace teacher_limits {
inline constexpr std::string_view code = "L1";
inline constexpr Field options{.column = 3, .width = 5};
inline constexpr Field colour{.column = 8, .width = 1};
inline constexpr Field min_periods_per_day{.column = 9, .width = 2};
inline constexpr Field max_periods_per_day{.column = 11, .width = 2};
inline constexpr Field min_gaps{.column = 13, .width = 1};  ///< a week
inline constexpr Field max_gaps{.column = 14, .width = 1};
inline constexpr Field min_lunch_periods{.column = 15, .width = 1};
inline constexpr Field max_lunch_periods{.column = 16, .width = 1};
inline constexpr Field max_consecutive_periods{.column = 17, .width = 1};
inline constexpr Field obligation{.column = 18, .width = 4};  ///< hundredths of a period
inline constexpr Field department{.column = 22, .width = 4};
inline constexpr Field factor{.column = 26, .width = 5};
}  // namespace teacher_limits

/// What a teacher may teach: two slots (0 and 1) to a record.
namespace teacher_qualification {
inline constexpr std::string_view code = "L3";
inline constexpr int slot_count = 2;
inline constexpr int slot_width = 14;
/// A subject or a subject group; may hold wildcards.
constexpr Field subject(int slot) {
    return {.column = 3 + slot * slot_width, .width = 5};
}
constexpr Field lowest_grade(int slot) {
    return {.column = 8 + slot * slot_width, .width = 2};
}
/// Blank or 0 means 99.
constexpr Field highest_grade(int slot) {
    return {.column = 10 + slot * slot_width, .width = 2};
}
/// A symbol for evaluations.
constexpr Field level(int slot) {
    return {.column = 12 + slot * slot_width, .width = 5};
}
}  // namespace teacher_qualification

/// A teacher's personal data.
namespace teacher_personal {
inline constexpr std::string_view code = "L4";
inline constexpr Field number{.column = 3, .width = 13};
inline constexpr Field status{.column = 16, .width = 6};
inline constexpr Field second_department{.column = 22, .width = 4};
inline constexpr Field third_department{.column = 26, .width = 4};
inline constexpr Field statistic{.column = 30, .width = 1};
}  // namespace teacher_personal

/// Supervision and annual load. Columns 13-17 are the `free_block`.
namespace teacher_duties {
inline constexpr std::string_view code = "L5";
inline constexpr Field max_supervisions{.column = 3, .width = 2};  ///< a week
inline constexpr Field free_marginal_periods{.column = 5, .width = 1};
inline constexpr Field annual_periods{.column = 7, .width = 6};
}  // namespace teacher_duties

/// In K4 and L5: periods that must stay free on some days, whichever they are.
namespace free_block {
inline constexpr Field first_period{.column = 13, .width = 2};
inline constexpr Field last_period{.column = 15, .width = 2};
inline constexpr Field days{.column = 17, .width = 1};
}  // namespace free_block

/// A room.
namespace room_head {
inline constexpr std::string_view code = "R0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
inline constexpr Field alternative{.column = 26, .width = 5};
}  // namespace room_head

/// Where a room lies, and how it may be used.
namespace room_data {
inline constexpr std::string_view code = "R1";
inline constexpr Field options{.column = 3, .width = 5};
inline constexpr Field colour{.column = 8, .width = 1};
inline constexpr Field travel_symbol{.column = 9, .width = 1};      ///< 1-9 or A-E
inline constexpr Field occupancy_weight{.column = 10, .width = 1};  ///< 0-4
inline constexpr Field capacity{.column = 11, .width = 3};
inline constexpr Field statistic{.column = 20, .width = 1};
inline constexpr Field department{.column = 22, .width = 4};
}  // namespace room_data

/// The supervision zones next to a room.
namespace room_zones {
inline constexpr std::string_view code = "R2";
inline constexpr Field first_zone{.column = 3, .width = 5};
inline constexpr Field second_zone{.column = 8, .width = 5};
}  // namespace room_zones

/// A subject.
namespace subject_head {
inline constexpr std::string_view code = "F0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
inline constexpr Field room{.column = 26, .width = 5};
}  // namespace subject_head

/// The rules for a subject.
namespace subject_data {
inline constexpr std::string_view code = "F1";
inline constexpr Field options{.column = 3, .width = 5};
inline constexpr Field colour{.column = 8, .width = 1};
inline constexpr Field min_periods_per_week{.column = 9, .width = 2};
inline constexpr Field max_periods_per_week{.column = 11, .width = 2};
inline constexpr Field min_afternoon_periods{.column = 13, .width = 2};
inline constexpr Field max_afternoon_periods{.column = 15, .width = 2};
inline constexpr Field class_succession{.column = 17, .width = 1};
inline constexpr Field teacher_succession{.column = 18, .width = 1};
inline constexpr Field statistic{.column = 20, .width = 1};
inline constexpr Field subject_group{.column = 21, .width = 5};
inline constexpr Field factor{.column = 26, .width = 5};
}  // namespace subject_data

/// A teachers' subject group.
namespace department_head {
inline constexpr std::string_view code = "M0";
inline constexpr Field key{.column = 3, .width = 4};
inline constexpr Field name{.column = 8, .width = 18};
}  // namespace department_head

/// A zone in which breaks are supervised.
namespace zone_head {
inline constexpr std::string_view code = "H0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
/// The travel symbol of its rooms; '.' when none is known.
inline constexpr Field location{.column = 26, .width = 1};
}  // namespace zone_head

/// The options of a zone.
namespace zone_data {
inline constexpr std::string_view code = "H1";
inline constexpr Field options{.column = 3, .width = 5};
}  // namespace zone_data

/// The curriculum grid of one type of establishment.
namespace curriculum_head {
inline constexpr std::string_view code = "S0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
}  // namespace curriculum_head

/// What the curriculum asks of one subject or subject group.
namespace curriculum_line {
inline constexpr std::string_view code = "S1";
inline constexpr Field subject{.column = 3, .width = 5};
inline constexpr Field min_periods{.column = 8, .width = 2};
inline constexpr Field max_periods{.column = 10, .width = 2};
inline constexpr Field min_pupils{.column = 12, .width = 2};
inline constexpr Field max_pupils{.column = 14, .width = 2};
}  // namespace curriculum_line

/// A holiday.
namespace holiday_head {
inline constexpr std::string_view code = "I0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
}  // namespace holiday_head

/// The days of a holiday.
namespace holiday_dates {
inline constexpr std::string_view code = "I1";
inline constexpr Field first_day{.column = 3, .width = 4};  ///< mmdd
inline constexpr Field last_day{.column = 7, .width = 4};   ///< mmdd
inline constexpr Field kind{.column = 11, .width = 1};
}  // namespace holiday_dates

}  // namespace kadro
