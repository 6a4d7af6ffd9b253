// The texts of lesson moves, of assigning teachers and rooms, and of the swap proposals.
#pragma once

namespace kadro::timetable_screens::moves_msg {

// Names the message numbers of moves, marks and swap proposals, so that commands pass a constant
// to calls such as `message_show` instead of a bare number. The values are not one block, and the
// numbers 9906 and 9907 next to some of them are in use in request_forms.cpp.
inline constexpr int teacher_not_in_lesson = 11102;
inline constexpr int mark_needs_class_or_room = 11103;
inline constexpr int teacher_not_available = 11104;
inline constexpr int class_not_available = 11105;
inline constexpr int lesson_without_class = 11106;
inline constexpr int rooms_not_stored = 11107;
inline constexpr int no_teacher_on_line = 11110;
inline constexpr int no_class_on_line = 11118;
inline constexpr int collision_count = 11121;
// Shown when the second '+' comes on another line than the first, or when that line now holds
// another element.
inline constexpr int marks_need_one_line = 11122;
// Shown for another period, and also when the second '+' is not on a room.
inline constexpr int marks_need_one_period = 11123;
inline constexpr int class_period_marked = 11124;
inline constexpr int room_period_marked = 11125;
inline constexpr int lesson_not_active = 11127;
inline constexpr int period_forbidden = 11130;
inline constexpr int unwanted_double = 9902;
inline constexpr int lesson_in_the_way = 9904;
inline constexpr int blockers_heading = 9905;

inline constexpr int accept_class_collision = 11308;
inline constexpr int fix_all = 11312;
inline constexpr int unfix_all = 11313;
inline constexpr int swap_double_periods = 11367;

inline constexpr int free_teachers_title = 11393;
inline constexpr int free_rooms_title = 11394;
inline constexpr int proposal_title = 11395;
inline constexpr int proposal_heading = 11396;
inline constexpr int proposal_total = 11397;
inline constexpr int proposal_number = 11398;
inline constexpr int no_proposal = 11399;
inline constexpr int keys_before_search = 11683;
inline constexpr int keys_after_search = 11684;
inline constexpr int proposal_worse = 9900;

}  // namespace kadro::timetable_screens::moves_msg
