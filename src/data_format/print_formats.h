// The columns of DRUCK.KZO: the times of the periods, then the timetable print formats.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// It lies in the working folder.
inline constexpr std::string_view print_format_file_name = "DRUCK.KZO";

/// Its lines hold 14 columns instead of 30. Yes is '1' and no is '0' throughout.
inline constexpr int print_format_columns = 14;

/// Records 0 to 23: 'S' and the period's code.
namespace period_times {
inline constexpr char letter = 'S';
inline constexpr std::string_view period_codes = "123456789ABCDEFGHIJKLMNO";
inline constexpr Field start{.column = 3, .width = 5};
inline constexpr Field end{.column = 8, .width = 5};
}  // namespace period_times

/// What a format prints.
enum class FormatType {
    line_per_period = 1,
    line_per_day = 10,
    week_summary = 11,
    summary_line_per_element = 20,
    summary_line_per_period = 30,
    room_statistics = 91,
    free_periods = 92,
    export_lines = 93,
    subject_timetable = 94,
};

/// Opens a format; its other records follow in any order.
namespace format_head {
inline constexpr std::string_view code = "F0";
inline constexpr Field number{.column = 3, .width = 2};
inline constexpr Field type{.column = 5, .width = 2};          ///< see FormatType
inline constexpr Field element_kind{.column = 7, .width = 1};  ///< K, L, R or H
inline constexpr Field timetables_per_page{.column = 8, .width = 3};
inline constexpr Field gap_shading{.column = 11, .width = 1};  ///< 1-3
inline constexpr Field left_margin{.column = 12, .width = 2};
inline constexpr Field subject_group{.column = 14, .width = 1};  ///< printed instead of the subject
}  // namespace format_head

/// What the user calls the format.
namespace format_name {
inline constexpr std::string_view code = "F1";
inline constexpr Field name{.column = 3, .width = 12};
}  // namespace format_name

/// The size of a period's cell and the lines between cells.
namespace format_cell {
inline constexpr std::string_view code = "F2";
inline constexpr Field columns{.column = 3, .width = 2};
inline constexpr Field lines{.column = 5, .width = 2};
inline constexpr Field periods_per_horizontal_divider{.column = 7, .width = 2};
inline constexpr Field horizontal_divider{.column = 9, .width = 1};
inline constexpr Field periods_per_vertical_divider{.column = 10, .width = 2};
inline constexpr Field vertical_divider{.column = 12, .width = 1};
inline constexpr Field heading_per_timetable{.column = 13, .width = 1};
/// '1' number, '0' time, blank both.
inline constexpr Field period_label{.column = 14, .width = 1};
}  // namespace format_cell

/// The part of the week to print, in the school's own period numbers.
namespace format_range {
inline constexpr std::string_view code = "F3";
inline constexpr Field first_day{.column = 3, .width = 1};
inline constexpr Field first_period{.column = 4, .width = 2};  ///< of the first day
inline constexpr Field last_day{.column = 6, .width = 1};
inline constexpr Field last_period{.column = 7, .width = 2};  ///< of the last day
inline constexpr Field first_daily_period{.column = 9, .width = 2};
inline constexpr Field last_daily_period{.column = 11, .width = 2};
/// In place of separator elements.
inline constexpr Field double_dividers{.column = 13, .width = 1};
}  // namespace format_range

/// The remaining switches.
namespace format_options {
inline constexpr std::string_view code = "F4";
inline constexpr Field line_length{.column = 3, .width = 3};  ///< computed
inline constexpr Field blank_lines{.column = 6, .width = 2};  ///< between timetables
inline constexpr Field coupling_footnotes{.column = 8, .width = 1};
inline constexpr Field graphics{.column = 9, .width = 1};  ///< 0 none, 1 graphic, 2 expanded
inline constexpr Field full_names{.column = 10, .width = 1};
inline constexpr Field doubles_as_singles{.column = 11, .width = 1};
inline constexpr Field supervisions{.column = 12, .width = 1};
inline constexpr Field heading_per_day{.column = 13, .width = 1};
inline constexpr Field no_empty_lines{.column = 14, .width = 1};
}  // namespace format_options

/// The printer control sequence to send first.
namespace format_control {
inline constexpr std::string_view code = "F7";
inline constexpr Field sequence_name{.column = 3, .width = 5};
}  // namespace format_control

/// Where the picture goes.
namespace format_picture_frame {
inline constexpr std::string_view code = "F8";
inline constexpr Field top{.column = 3, .width = 3};
inline constexpr Field left{.column = 6, .width = 3};
inline constexpr Field bottom{.column = 9, .width = 3};
inline constexpr Field right{.column = 12, .width = 3};
}  // namespace format_picture_frame

/// The picture's file.
namespace format_picture {
inline constexpr std::string_view code = "F9";
inline constexpr Field file_name{.column = 3, .width = 8};
}  // namespace format_picture

/// One item inside a period's cell. A short field counts where its long one is 0.
namespace cell_field {
inline constexpr std::string_view single_code = "P1";
inline constexpr std::string_view double_code = "PD";  ///< the cell of a double period
inline constexpr Field item{.column = 3, .width = 1};  ///< an element letter, or X, Z, = ...
inline constexpr Field short_number{.column = 4, .width = 1};
inline constexpr Field short_width{.column = 5, .width = 1};
inline constexpr Field short_line{.column = 6, .width = 1};
inline constexpr Field column{.column = 7, .width = 2};
inline constexpr Field line{.column = 9, .width = 2};
inline constexpr Field width{.column = 11, .width = 2};
/// Which of several; 99 with K = all classes.
inline constexpr Field number{.column = 13, .width = 2};
}  // namespace cell_field

/// One item of the line above a timetable.
namespace heading_item {
inline constexpr std::string_view code = "H1";
inline constexpr Field column{.column = 3, .width = 3};
inline constexpr Field kind{.column = 6, .width = 1};    ///< fixed_text, or the letter of a field
inline constexpr Field text{.column = 9, .width = 6};    ///< of a fixed text
inline constexpr Field length{.column = 9, .width = 2};  ///< of a field
inline constexpr char fixed_text = 'C';
}  // namespace heading_item

}  // namespace kadro
