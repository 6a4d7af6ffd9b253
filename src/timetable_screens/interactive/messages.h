// The texts of the interactive timetable's frame, its planning lines and its plain function keys.
#pragma once

namespace kadro::timetable_screens::interactive_msg {

// `line_kind_letter` adds the value of the `LineKind` to this number, so the five names must stay
// consecutive and in the enum's order. They take 368 to 372, right up to the next constant.
inline constexpr int first_kind_name = 368;  ///< lesson, class, teacher, room, subject
inline constexpr int kind_letters = 373;
inline constexpr int window_count = 5311;
inline constexpr int dimensions_title = 5312;
inline constexpr int class_line_mode = 5385;
inline constexpr int teacher_line_mode = 5386;
inline constexpr int room_line_mode = 5387;
inline constexpr int cell_width = 5390;
inline constexpr int zoom_lines = 5391;
inline constexpr int list_all_rooms = 5395;
// The two ends of a range: counting both, it spans six numbers.
inline constexpr int first_key_help = 6810;
inline constexpr int last_key_help = 6815;
inline constexpr int no_such_lesson = 7122;
inline constexpr int title = 9605;

inline constexpr int unplaced_periods = 11007;
inline constexpr int only_requests_shown = 11108;
inline constexpr int no_room_on_line = 11109;
inline constexpr int room_not_available = 11111;
inline constexpr int all_rooms_assigned = 11112;
inline constexpr int no_current_lesson = 11113;
inline constexpr int lesson_not_placed = 11114;
inline constexpr int lesson_fixed = 11115;
inline constexpr int no_timetable_on_line = 11116;
inline constexpr int no_lesson_in_cell = 11117;
inline constexpr int no_attendee_on_line = 11119;
inline constexpr int all_periods_placed = 11120;
inline constexpr int lesson_of_other_weeks = 11126;
inline constexpr int room_not_removed = 11128;
inline constexpr int room_removed = 11129;

inline constexpr int no_room_assigned = 11303;
inline constexpr int rooms_assigned = 11304;
// Closes several questions of `LessonMove`, after the sentence that names the obstacle, so its
// wording has to fit behind each of them.
inline constexpr int store_all_the_same = 11305;
inline constexpr int place_lesson = 11306;
inline constexpr int remove_lesson = 11307;
inline constexpr int remove_fixed_lesson = 11309;
inline constexpr int move_fixed_lesson = 9903;
inline constexpr int remove_all_of_element = 11310;
inline constexpr int remove_all_of_lesson = 11311;
inline constexpr int remove_all_from_room = 11314;
inline constexpr int element_name_prompt = 11316;
inline constexpr int lesson_number_prompt = 11317;
// Titles a window that is only four columns wide inside its frame.
inline constexpr int recent_title = 11375;
// Put at column 1 of the period row before the period labels, which cover whatever reaches into
// their cells.
inline constexpr int name_heading = 11376;
inline constexpr int requests_prompt = 11382;
inline constexpr int unassigned_teachers_prompt = 11383;

}  // namespace kadro::timetable_screens::interactive_msg
