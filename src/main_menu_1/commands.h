// The menu commands and menus that only main menu I has.
#pragma once

#include "records/module/commands.h"

namespace kadro::command {

inline constexpr int time_requests = 2300;
inline constexpr int daily_summary = 2302;
inline constexpr int delete_time_requests = 2303;

inline constexpr int show_lesson_summary = 2401;
inline constexpr int print_lesson_summary = 2402;
inline constexpr int lesson_summary_format = 2403;

inline constexpr int weigh_distribution = 2501;
inline constexpr int weigh_classes = 2502;
inline constexpr int weigh_teachers = 2503;
inline constexpr int weigh_rooms = 2504;
inline constexpr int weigh_subjects = 2505;
inline constexpr int weigh_requests = 2506;

inline constexpr int print_base_data = 3001;
inline constexpr int print_request_list = 3058;

inline constexpr int print_formats = 4101;
inline constexpr int period_times = 4102;
inline constexpr int format_printer = 4103;

}  // namespace kadro::command

namespace kadro::main_menu_1 {

inline constexpr int entry_menu_bar = 5;
inline constexpr int requests_menu_bar = 6;
inline constexpr int formats_menu_bar = 7;
inline constexpr int exit_popup = 1;

}  // namespace kadro::main_menu_1
