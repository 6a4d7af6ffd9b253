// The numbered texts of the timetable windows.
#pragma once

namespace kadro::timetable_screens::window_msg {

inline constexpr int info_title = 344;
inline constexpr int validity = 346;
inline constexpr int detail_title = 347;
inline constexpr int before_school_year = 354;
inline constexpr int after_school_year = 355;
inline constexpr int holidays = 356;
inline constexpr int not_taught = 357;
inline constexpr int strip_title = 605;
inline constexpr int first_key_help = 6800;
inline constexpr int last_key_help = 6805;
inline constexpr int class_group = 8412;

// The second line of each is the label of a counter.
inline constexpr int periods_counter = 7308;
inline constexpr int unplaced_counter = 7309;
inline constexpr int capacity_counter = 7310;

// The dimensions form.
inline constexpr int dimensions_title = 5310;
inline constexpr int window_count = 5311;
inline constexpr int class_mode = 5385;
inline constexpr int teacher_mode = 5386;
inline constexpr int room_mode = 5387;
inline constexpr int rows_shown = 5388;
inline constexpr int widths_heading = 5389;
inline constexpr int cell_widths = 5390;
inline constexpr int second_follows = 5392;
inline constexpr int third_follows = 5393;
inline constexpr int lists_requests = 5394;

}  // namespace kadro::timetable_screens::window_msg
