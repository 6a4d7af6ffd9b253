// The numbered texts of main menu II's program and command layer.
#pragma once

namespace kadro::timetable_screens::msg {

inline constexpr int num_lock_hint = 123;
inline constexpr int save_changed_data = 155;
inline constexpr int save_also_in = 214;
inline constexpr int page_header = 314;
inline constexpr int page_footer = 315;
inline constexpr int save_form_keys = 316;
inline constexpr int change_header_and_footer = 317;
inline constexpr int school_texts = 345;
inline constexpr int timetable_version = 392;
inline constexpr int read_which_file = 393;
inline constexpr int press_enter = 394;
inline constexpr int end_without_saving = 647;
inline constexpr int save_in_file = 5304;
inline constexpr int optimisation_interrupted = 5402;
inline constexpr int save_timetable = 5403;
inline constexpr int file_error = 7200;
inline constexpr int file_missing = 7207;
inline constexpr int empty_file = 10166;
inline constexpr int blank_line = 7321;
inline constexpr int reading_data = 7641;
inline constexpr int master_data_error = 8401;
inline constexpr int data_saved = 8414;
inline constexpr int main_subjects_too_late = 9367;
inline constexpr int main_subjects_not_early = 9382;
inline constexpr int main_menu_title = 9600;
inline constexpr int list_key_bar = 9683;
inline constexpr int texts_form_key_bar = 9684;
inline constexpr int save_with_texts = 9685;
inline constexpr int save_with_texts_help = 9686;
inline constexpr int back_to_allocation = 9687;
inline constexpr int work_protocol_title = 9719;
inline constexpr int work_duration = 9720;

}  // namespace kadro::timetable_screens::msg
