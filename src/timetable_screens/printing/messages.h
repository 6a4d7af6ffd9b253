// The numbered texts of the timetable prints.
#pragma once

namespace kadro::timetable_screens::print_text {

// These numbers are the link between the print code and the message texts: the code passes them to
// the console's `message_line`, which gives back the text. A number changed here alone makes the
// print show a different message.
inline constexpr int from = 431;
inline constexpr int until = 432;
// Printed in only four or six places in front of the week labels, so a longer text loses its end.
inline constexpr int week = 463;
inline constexpr int formats_title = 633;
inline constexpr int department_not_defined = 5101;
inline constexpr int format_for_zones = 5103;
inline constexpr int wrong_list_number = 5118;
inline constexpr int copies = 5303;
inline constexpr int only_marked = 5308;
inline constexpr int formats_heading = 5330;
inline constexpr int format_key_bar = 5500;
inline constexpr int occupancy_heading = 5620;
inline constexpr int free_periods_heading = 5621;
inline constexpr int subject_timetable_heading = 5622;
inline constexpr int only_changed = 5709;
inline constexpr int list_numbers = 5710;
inline constexpr int element_keys = 5711;
inline constexpr int destination_question = 5713;
inline constexpr int destination_examples = 5714;
inline constexpr int destination = 5716;
inline constexpr int department = 5718;
inline constexpr int destination_key_bar = 5740;
inline constexpr int date_range_function = 5741;
inline constexpr int format_list_function = 5742;
inline constexpr int print_function = 5743;
inline constexpr int start_function = 5744;
inline constexpr int format_form_help = 5750;
inline constexpr int date_range_help = 5751;
inline constexpr int format_list_help = 5752;
inline constexpr int print_help = 5753;
inline constexpr int destination_help = 5754;
inline constexpr int format_too_wide = 5760;
inline constexpr int landscape_advice = 5761;
inline constexpr int line_length_advice = 5762;
inline constexpr int print_anyway = 5763;
inline constexpr int screen_title = 7708;

}  // namespace kadro::timetable_screens::print_text
