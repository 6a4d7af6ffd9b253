// The menu commands that main menu I and the allocation module have in common.
#pragma once

namespace kadro::command {

inline constexpr int to_allocation = 514;
inline constexpr int to_data_tools = 515;
inline constexpr int end_unsaved = 518;
inline constexpr int end_saved = 519;

inline constexpr int read_data = 1101;
inline constexpr int save_as = 1102;
inline constexpr int save = 1109;

inline constexpr int view_timetable = 1301;
inline constexpr int optimise = 1302;
inline constexpr int print_timetables = 1303;
inline constexpr int interactive_timetable = 1304;

/// In no menu: shows the screen that was interrupted again, where the user was.
inline constexpr int resume = 1499;
inline constexpr int home = 1500;

inline constexpr int data_entry = 2100;
inline constexpr int school_data = 2201;
inline constexpr int week_grid = 2202;

inline constexpr int validate = 2601;
inline constexpr int clear_timetable = 2603;
inline constexpr int clear_excluded_timetable = 2604;
inline constexpr int delete_lessons = 2607;
inline constexpr int delete_excluded_lessons = 2608;
inline constexpr int clear_requests = 2610;
inline constexpr int clear_marks = 2611;

inline constexpr int print_coupling_requests = 3051;
inline constexpr int print_class_teachers_requests = 3053;
inline constexpr int print_period_requests = 3055;
inline constexpr int print_day_requests = 3056;
inline constexpr int first_printer_setting = 3801;
inline constexpr int last_printer_setting = 3948;

}  // namespace kadro::command
