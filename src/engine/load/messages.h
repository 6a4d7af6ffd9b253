// The numbers of the messages that loading and storing a timetable can give.
#pragma once

namespace kadro::engine::msg {

// Names the message numbers that the loading code passes to calls such as `warn`, `notice_show`
// and `progress_show`, so that no bare numbers stand there.
inline constexpr int school_year_dates_wrong = 111;
inline constexpr int lesson_not_storable = 5204;
inline constexpr int validate_data = 5205;
inline constexpr int more_lessons_not_storable = 5206;
inline constexpr int building_lesson = 7009;
// Such a lesson is then treated as valid for the whole year.
inline constexpr int lesson_without_days = 7014;
inline constexpr int key_undefined = 7121;
inline constexpr int building_tables = 7642;
inline constexpr int once_a_day_impossible = 8001;
inline constexpr int partly_fixed_by_request = 8002;
inline constexpr int room_too_small = 8003;
inline constexpr int lesson_never_placeable = 8005;
inline constexpr int lesson_built = 8015;
inline constexpr int looking_for_only_choice = 8016;
inline constexpr int too_few_periods = 8100;
// The lesson is taken out of that period again, which leaves the period still to be placed.
inline constexpr int stored_position_refused = 8101;
inline constexpr int week_periods_wrong = 8208;
inline constexpr int sequence_error = 8209;
inline constexpr int sequence_without_start = 8210;
inline constexpr int sequence_too_long = 8211;
inline constexpr int sequence_of_one = 8212;
inline constexpr int sequence_not_a_block = 8213;
// Reported when a member is placed and its start is not, or the reverse, or when either is placed
// in part.
inline constexpr int sequence_partly_fixed = 8214;
inline constexpr int mend_in_main_menu_1 = 8215;

}  // namespace kadro::engine::msg
