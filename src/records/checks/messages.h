// What the field checks have to say.
#pragma once

namespace kadro::records::check_msg {

// Gives names to the message numbers that the checks hand on in `Finding::message`. How grave a
// finding is does not depend on the number: the check that reports it chooses the severity.
inline constexpr int zone_undefined = 1103;
inline constexpr int date_outside_year = 1105;
inline constexpr int travel_symbol_wrong = 1108;
inline constexpr int succession_wrong = 1109;
inline constexpr int collision_symbol_wrong = 1110;
inline constexpr int weight_wrong = 1115;
// For more than 31 periods; a negative number such as "-3" gets `weekly_periods_out_of_range`
// instead.
inline constexpr int too_many_weekly_periods = 1118;
inline constexpr int days_per_week_wrong = 1141;
inline constexpr int periods_per_day_wrong = 1142;
inline constexpr int value_out_of_range = 9820;
inline constexpr int weekly_periods_out_of_range = 9821;
inline constexpr int negative_value = 9822;
inline constexpr int request_weight_wrong = 7110;
// Takes the place of `request_weight_wrong` when the request belongs to a zone.
inline constexpr int break_length_wrong = 9861;
inline constexpr int weekday_wrong = 7111;
inline constexpr int period_wrong = 7113;
inline constexpr int day_part_wrong = 7114;
inline constexpr int not_numeric = 10101;
inline constexpr int character_wrong = 10102;
inline constexpr int room_undefined = 10103;
inline constexpr int class_undefined = 10104;
inline constexpr int subject_undefined = 10105;
inline constexpr int teacher_undefined = 10106;
inline constexpr int minimum_above_maximum = 10107;
// A warning for lesson groups and curricula, an error for other kinds.
inline constexpr int key_undefined = 10126;
inline constexpr int key_begins_blank = 10131;
inline constexpr int not_above_zero = 10142;
inline constexpr int yes_or_no = 10143;
// Used for an element's own key and for a key that refers to one.
inline constexpr int key_begins_wrong = 10144;
inline constexpr int wildcard_in_key = 10145;
inline constexpr int key_is_x = 10147;

}  // namespace kadro::records::check_msg
