// The menu commands and menus that only the allocation module has.
#pragma once

#include "records/module/commands.h"

namespace kadro::command {

inline constexpr int lesson_table = 1105;
// Start of a range: allocation.cpp registers the numbers from here to to_main_menu_1 with the
// handler that leaves the module, so a command that should stay in it must not be numbered between
// 1300 and 1320.
inline constexpr int first_request = 1300;
inline constexpr int to_main_menu_1 = 1320;
// The supervision commands are registered one by one in allocation.cpp; a new number needs a
// handler of its own there.
inline constexpr int plan_supervision = 2501;
inline constexpr int explain_supervision = 2502;
inline constexpr int weigh_supervision = 2503;
inline constexpr int optimise_supervision = 2504;
inline constexpr int delete_supervision = 2505;
inline constexpr int correct_supervision = 2506;
inline constexpr int timetable_formats = 3001;
inline constexpr int times_of_periods = 3002;
inline constexpr int list_supervisions = 3003;
inline constexpr int list_unplaced_lessons = 3031;
inline constexpr int list_lessons_without_room = 3032;
inline constexpr int list_collisions = 3033;
inline constexpr int compare_lessons = 3052;
inline constexpr int print_break_requests = 3058;
inline constexpr int print_master_data = 3101;
inline constexpr int print_qualifications = 3104;
inline constexpr int summary_formats = 3201;
inline constexpr int first_summary = 3202;
inline constexpr int second_summary = 3203;
inline constexpr int regroup_subjects = 3204;
inline constexpr int regroup_classes = 3205;

}  // namespace kadro::command

namespace kadro::allocation {

// menu_bars in allocation.cpp pairs each of these numbers with a name, in another order than here,
// so a change of number must go through the constant.
inline constexpr int entry_menu_bar = 5;
inline constexpr int lessons_menu_bar = 6;
inline constexpr int requests_menu_bar = 7;
inline constexpr int formats_menu_bar = 8;
inline constexpr int table_heads_menu_bar = 9;
inline constexpr int table_cells_menu_bar = 10;
inline constexpr int summaries_menu_bar = 11;
// Popups have a table of their own, apart from that of the bars.
inline constexpr int exit_popup = 1;

}  // namespace kadro::allocation
