// The numbered texts of printing.
#pragma once

namespace kadro::print_msg {

inline constexpr int no_user_sequences = 106;
inline constexpr int sequence_unknown = 202;
inline constexpr int printer_not_ready = 212;
inline constexpr int stop_print = 215;
inline constexpr int file_not_written = 216;
inline constexpr int job_failed = 217;
inline constexpr int print_cancelled = 218;
inline constexpr int file_is_protected = 219;
inline constexpr int left_margin = 376;
inline constexpr int sequence_name = 377;
inline constexpr int print_in_colour = 380;
inline constexpr int graphic_printer = 381;
inline constexpr int chosen_sequence = 382;
inline constexpr int press_enter = 394;
inline constexpr int paper_size = 440;
inline constexpr int printable_size = 441;
inline constexpr int chars_per_line = 442;
inline constexpr int lines_per_page = 443;
inline constexpr int page_dialog_title = 445;
inline constexpr int job_box = 446;
inline constexpr int page_dialog_margins = 447;
inline constexpr int page_dialog_pitches = 448;
inline constexpr int page_dialog_switches = 449;
inline constexpr int margin_function = 450;
inline constexpr int sequence_function = 451;
inline constexpr int colour_function = 452;
inline constexpr int margin_help = 453;
inline constexpr int sequence_help = 454;
inline constexpr int colour_help = 455;
inline constexpr int pdf_title = 456;
inline constexpr int print_anyway = 5763;
inline constexpr int switch_printer_on = 489;
inline constexpr int escape_gives_up = 490;
inline constexpr int settings_title = 610;
inline constexpr int file_exists = 9790;
inline constexpr int replace_file = 9791;
inline constexpr int periods_left_out = 9792;
inline constexpr int widen_the_format = 9793;
inline constexpr int line_too_wide = 10158;
inline constexpr int sequence_sent = 10203;
inline constexpr int settings_bar = 10501;
inline constexpr int destination_bar = 10504;
inline constexpr int destination_question = 10713;

}  // namespace kadro::print_msg
