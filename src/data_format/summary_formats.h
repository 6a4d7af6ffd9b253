// The columns of DRUCK.VZO: a copy of the data file's first records, then the summary formats.
#pragma once

#include <string_view>

#include "data_format/data_record.h"

namespace kadro {

/// It lies in the working folder.
inline constexpr std::string_view summary_format_file_name = "DRUCK.VZO";
inline constexpr int summary_format_header_count = 19;

/// Opens a format. Yes is '1' throughout.
namespace summary_head {
inline constexpr std::string_view code = "M0";
inline constexpr Field number{.column = 3, .width = 10};
inline constexpr Field page_per_element{.column = 13, .width = 1};
inline constexpr Field lesson_statistic{.column = 14, .width = 1};
inline constexpr Field coefficients{.column = 15, .width = 1};
inline constexpr Field periods_check{.column = 16, .width = 1};
inline constexpr Field qualifications_check{.column = 17, .width = 1};
inline constexpr Field without_reductions{.column = 18, .width = 1};
inline constexpr Field without_ordinary{.column = 19, .width = 1};
inline constexpr Field sums_only{.column = 20, .width = 1};
inline constexpr Field matrix{.column = 21, .width = 1};
inline constexpr Field fewest_lines{.column = 22, .width = 2};
inline constexpr Field most_lines{.column = 24, .width = 2};
inline constexpr Field window_width{.column = 26, .width = 2};
inline constexpr Field grid_style{.column = 28, .width = 1};
inline constexpr Field all_numbers{.column = 29, .width = 1};
inline constexpr Field couplings{.column = 30, .width = 1};
}  // namespace summary_head

/// The three fields: for whom the summary is printed, by what it is ordered, and what it selects.
namespace summary_field {
inline constexpr std::string_view first_code = "M1";
inline constexpr std::string_view second_code = "M2";
inline constexpr std::string_view third_code = "M3";
inline constexpr Field item{.column = 3, .width = 2};  ///< the kind and the mark
inline constexpr Field kind{.column = 3, .width = 1};
inline constexpr Field marked_only{.column = 4, .width = 1};  ///< '+'
inline constexpr Field from{.column = 6, .width = 5};         ///< a key, or "#n"
inline constexpr Field to{.column = 11, .width = 5};
inline constexpr Field sums{.column = 16, .width = 1};
inline constexpr Field statistic{.column = 17, .width = 1};
inline constexpr Field department{.column = 18, .width = 4};  ///< M1 only
inline constexpr Field sequence{.column = 26, .width = 5};    ///< M1 only
}  // namespace summary_field

/// The timetable print format that goes with each teacher's or class's summary.
namespace summary_timetable {
inline constexpr std::string_view code = "MP";
inline constexpr Field format{.column = 3, .width = 2};
}  // namespace summary_timetable

/// What a cell of a matrix shows.
namespace matrix_window {
inline constexpr std::string_view code = "MZ";
}

/// The bodies of a format's records, joined, are its layout line.
namespace summary_layout {
inline constexpr std::string_view code = "UZ";
inline constexpr int most_records = 9;
}  // namespace summary_layout

}  // namespace kadro
