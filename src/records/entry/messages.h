// The texts of the entry screens.
#pragma once

namespace kadro::records::entry_msg {

// Names the message numbers with which the entry screens ask the console for their texts, so that
// the code holds no wording itself. The same kind of number serves for headings, key bars, key
// labels, questions and error messages.
inline constexpr int date_wrong = 113;
inline constexpr int key_missing = 1104;
// Shown together with the names of the lessons concerned when F6 meets an element that lessons
// still name.
inline constexpr int delete_lessons_first = 1107;
inline constexpr int holds_for_day = 1466;
inline constexpr int replace_by = 1467;
// Used twice for lesson groups: as the label of F10 and as the heading over the week columns.
inline constexpr int weeks = 1581;
inline constexpr int day_step_keys = 1855;
inline constexpr int rename_title = 1856;
inline constexpr int replace_everywhere = 4202;
inline constexpr int no_data = 10108;
inline constexpr int lesson_locked = 10111;
inline constexpr int change_question = 10112;
inline constexpr int key_renamed_elsewhere = 1857;
inline constexpr int key_taken = 10129;
inline constexpr int delete_question = 10313;
inline constexpr int from = 10431;
inline constexpr int until = 10432;
inline constexpr int correct_question = 10433;
inline constexpr int extra_fields = 10445;
inline constexpr int search_title = 10463;
inline constexpr int not_found = 10464;
inline constexpr int search_from_start = 10465;
inline constexpr int select_by_option = 10466;
inline constexpr int new_line_question = 10467;
inline constexpr int form_bar = 10500;
// First row of the list's key bar; `list_shift_bar` is the second, left out where renaming is not
// offered.
inline constexpr int list_bar = 10502;
inline constexpr int range_bar = 10503;
inline constexpr int list_shift_bar = 10505;
inline constexpr int mark_title = 10630;
inline constexpr int unmark_question = 10639;
inline constexpr int only_marked_question = 10712;
inline constexpr int going_with_it = 9850;
inline constexpr int related_lessons = 9851;
inline constexpr int requests_go = 9852;
inline constexpr int zone_breaks_go = 9853;
inline constexpr int supervisions_go = 9854;
inline constexpr int qualifications_go = 9855;
inline constexpr int own_qualifications_go = 9862;
inline constexpr int grid_lines_go = 9991;
inline constexpr int field_of_elements_goes = 9863;
inline constexpr int field_of_lessons_goes = 9864;
inline constexpr int placement_rooms_go = 9865;

}  // namespace kadro::records::entry_msg
