// The numbered texts that the framework's screens show, and those that all modules share.
#pragma once

namespace kadro::framework_msg {

inline constexpr int view_only = 101;
inline constexpr int already_running = 102;
inline constexpr int no_function_help = 109;
inline constexpr int click_button_to_suppress = 342;
inline constexpr int help_title = 348;
inline constexpr int yes_answer = 400;
inline constexpr int no_answer = 401;
inline constexpr int columns_per_line = 444;
inline constexpr int function_list = 500;
inline constexpr int field_help = 501;
inline constexpr int function_list_help = 530;
inline constexpr int general_help = 531;
inline constexpr int language_notice = 700;
inline constexpr int wrong_access_key = 10122;
inline constexpr int settings_unreadable = 10185;
inline constexpr int status_not_saved = 10186;
inline constexpr int enter_access_key = 10460;
inline constexpr int second_wrong_access_key = 9748;

/// The words of the desktop's own dialogs.
namespace dialog_words {
inline constexpr int yes = 9970;
inline constexpr int no = 9971;
inline constexpr int ok = 9972;
inline constexpr int cancel = 9973;
inline constexpr int open = 9974;
inline constexpr int save = 9975;
inline constexpr int file_types = 9976;
inline constexpr int folder = 9977;
inline constexpr int file = 9978;
inline constexpr int font_title = 9979;
}  // namespace dialog_words

}  // namespace kadro::framework_msg
