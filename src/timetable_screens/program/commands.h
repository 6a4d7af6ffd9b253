// The commands of main menu II's menus, and the numbers of the menus themselves.
#pragma once

namespace kadro::command {

// Numbers the commands, by which `menu2_command_run` finds their routines, and separately the menu
// bars and pop-up menus. Command numbers must stay distinct, as the dispatcher stops at the first
// entry that matches.
inline constexpr int print_formats_edit = 501;
inline constexpr int to_main_menu_1 = 517;
inline constexpr int end_without_saving = 518;
inline constexpr int end_with_saving = 519;

inline constexpr int timetable_view = 2111;
inline constexpr int diagnosis = 2112;
inline constexpr int interactive_timetable = 2113;
inline constexpr int room_optimisation = 2114;
inline constexpr int work_protocol = 2115;
inline constexpr int coupling_analysis = 2117;

inline constexpr int timetable_save = 2200;
inline constexpr int timetable_compare = 2201;
inline constexpr int timetable_save_as = 2202;
inline constexpr int checkpoint = 2301;
inline constexpr int timetable_read = 2302;
inline constexpr int requested_optimisation = 2303;

// Both bounds belong to the range: every number from 3801 to 3819 leads to the printer settings
// menu, so no other command can take one in between.
inline constexpr int first_printer_setup = 3801;
inline constexpr int last_printer_setup = 3819;
inline constexpr int print_by_formats = 3901;
inline constexpr int print_summary = 3902;
inline constexpr int print_summary_compressed = 3903;

}  // namespace kadro::command

namespace kadro::timetable_screens {

enum class MenuBar { main = 0, diagnosis = 1, view = 2, printing = 3, interactive = 4 };

namespace popup {
inline constexpr int leave = 5;
// Shares its name with the command 2301 but numbers a menu; only the namespace tells them apart.
inline constexpr int checkpoint = 6;
inline constexpr int print_start = 17;
inline constexpr int printer_settings = 18;
}  // namespace popup

}  // namespace kadro::timetable_screens
