// The columns of a lesson: U0, [U3], [U4], lines of U1 each with its [U2], and of a lesson group.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// What holds for the whole coupling.
namespace lesson_head {
inline constexpr std::string_view code = "U0";
inline constexpr Field number{.column = 3, .width = 4};
inline constexpr Field locked{.column = 7, .width = 1};          ///< '!' = not changeable
inline constexpr Field periods{.column = 8, .width = 2};         ///< a week
inline constexpr Field block_periods{.column = 10, .width = 2};  ///< consecutive, above 2
inline constexpr Field periods_in_room{.column = 12, .width = 2};
inline constexpr Field min_doubles{.column = 14, .width = 1};
inline constexpr Field max_doubles{.column = 15, .width = 1};
/// 1-9 wanted, A-E unwanted, or a compulsory succession: its first lesson, then those that follow.
inline constexpr Field class_succession{.column = 16, .width = 1};
inline constexpr char sequence_start = 'X';
inline constexpr char sequence_member = 'Y';
inline constexpr Field teacher_succession{.column = 17, .width = 1};
inline constexpr Field priority{.column = 18, .width = 1};  ///< 1 high to 9 low
inline constexpr Field options{.column = 19, .width = 5};
inline constexpr Field colour{.column = 24, .width = 1};
inline constexpr Field value{.column = 25, .width = 5};
inline constexpr Field statistic{.column = 30, .width = 1};
}  // namespace lesson_head

/// One class, teacher, subject and room of the coupling.
namespace lesson_line {
inline constexpr std::string_view code = "U1";
/// A line whose code is written in lower case; the classes of a lesson still count it.
inline constexpr std::string_view lowered_code = "u1";
inline constexpr Field first_class_line{.column = 4, .width = 1};  ///< of those the teacher teaches
inline constexpr Field last_class_line{.column = 5, .width = 1};
inline constexpr Field school_class{.column = 6, .width = 5};
inline constexpr Field teacher{.column = 11, .width = 5};
inline constexpr Field subject{.column = 16, .width = 5};
inline constexpr Field room{.column = 21, .width = 5};
inline constexpr Field home_room{.column = 26, .width = 5};  ///< reserved for the class or teacher
}  // namespace lesson_line

/// The figures of the line before it.
namespace lesson_line_values {
inline constexpr std::string_view code = "U2";
inline constexpr Field pupils{.column = 3, .width = 3};
/// Equal numbers are parts of one class.
inline constexpr Field subdivision{.column = 6, .width = 1};
inline constexpr Field annual_periods{.column = 7, .width = 6};
inline constexpr Field value{.column = 25, .width = 5};
inline constexpr Field statistic{.column = 30, .width = 1};
}  // namespace lesson_line_values

/// When in the school year the lesson takes place.
namespace lesson_dates {
inline constexpr std::string_view code = "U4";
inline constexpr Field lesson_group{.column = 3, .width = 5};
inline constexpr Field valid_from{.column = 14, .width = 4};   ///< mmdd
inline constexpr Field valid_until{.column = 18, .width = 4};  ///< mmdd
inline constexpr Field class_collision{.column = 23, .width = 1};
}  // namespace lesson_dates

/// A group of lessons that share their dates and weeks.
namespace lesson_group_head {
inline constexpr std::string_view code = "G0";
inline constexpr Field key{.column = 3, .width = 5};
inline constexpr Field name{.column = 8, .width = 18};
inline constexpr Field group_kind{.column = 26, .width = 1};
}  // namespace lesson_group_head

/// When the group's lessons take place.
namespace lesson_group_data {
inline constexpr std::string_view code = "G1";
inline constexpr Field options{.column = 3, .width = 5};
inline constexpr Field colour{.column = 8, .width = 1};
inline constexpr Field valid_from{.column = 14, .width = 4};   ///< mmdd
inline constexpr Field valid_until{.column = 18, .width = 4};  ///< mmdd
inline constexpr Field weeks{.column = 23, .width = 8};        ///< 'X' for each active week type
}  // namespace lesson_group_data

/// What the group's lessons are worth.
namespace lesson_group_value {
inline constexpr std::string_view code = "G2";
inline constexpr Field factor{.column = 24, .width = 7};
}  // namespace lesson_group_value

/// Days without lessons; a group has up to 12 such lines.
namespace lesson_group_pause {
inline constexpr std::string_view code = "G5";
inline constexpr Field first_day{.column = 3, .width = 4};  ///< mmdd
inline constexpr Field last_day{.column = 7, .width = 4};   ///< mmdd
}  // namespace lesson_group_pause

}  // namespace kadro
