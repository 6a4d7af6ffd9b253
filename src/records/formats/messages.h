// The numbers of the texts that the print-format screens use.
#pragma once

namespace kadro::records::format_msg {

inline constexpr int no_such_sequence = 202;
inline constexpr int wrong_day = 5114;
inline constexpr int only_in_kadro = 5121;
// print_format_width_check hands out this number or the next one as its message, where 0 stands
// for no message.
inline constexpr int invalid_type = 5122;
inline constexpr int line_too_long = 5123;
// Asked after a failed save; an answer other than yes ends the attempts.
inline constexpr int save_again = 5129;

inline constexpr int screen_title = 5645;
inline constexpr int detail_heading = 5652;

inline constexpr int cell_title = 5584;
inline constexpr int single_view = 5491;
inline constexpr int double_view = 5492;
// The first of a run: format_keys.h goes on with 5571 to 5573 for its other keys.
inline constexpr int cell_function = 5570;
inline constexpr int cell_help = 6701;
inline constexpr int past_cell_edge = 9823;

inline constexpr int times_title = 5634;
inline constexpr int times_heading = 5635;
inline constexpr int times_help = 6634;

inline constexpr int plain_key_bar = 10500;
inline constexpr int print_label = 5580;
inline constexpr int heading_label = 5581;
// Labels F8 when the module supplies no timetables_print.
inline constexpr int print_list_label = 5582;
inline constexpr int details_label = 5583;
inline constexpr int print_timetables_label = 10428;

}  // namespace kadro::records::format_msg
