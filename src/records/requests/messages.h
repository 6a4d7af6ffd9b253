// The numbers of the texts that the time-requests editor and its printouts use.
#pragma once

namespace kadro::records::request_msg {

inline constexpr int too_many_fixed_periods = 1119;
inline constexpr int invalid_day_part = 7114;
// The text inserted here is the weekday abbreviation, a hyphen and the period number as shown to
// the user.
inline constexpr int placed_in_forbidden_period = 7117;
// The question of deletion_confirmed, which can add lines of its own below it.
inline constexpr int delete_requests = 7615;
inline constexpr int all_requests_go = 9856;
inline constexpr int all_breaks_go = 9857;
// Heads the notice after a zone's breaks have changed; the next three texts that concern
// supervisions form its lines.
inline constexpr int supervisions_changed = 9858;
inline constexpr int break_gone = 9859;
// Takes the name of the supervision as text and the new length as its number.
inline constexpr int break_length_changed = 9860;
// Takes the number of changes left out when the notice would name too many.
inline constexpr int more_supervisions_changed = 9992;

inline constexpr int screen_title = 7491;
inline constexpr int block_title = 7419;
inline constexpr int breaks_title = 7420;
inline constexpr int periods_title = 7421;
inline constexpr int day_parts_title = 7422;
inline constexpr int periods_form_heading = 7423;
inline constexpr int block_form_heading = 7424;
inline constexpr int day_parts_form_heading = 7425;

// These five headings are looked up by element kind in the editor's table. Zones have no entry
// there, so the editor shows no heading for them.
inline constexpr int class_heading = 10621;
inline constexpr int teacher_heading = 10622;
inline constexpr int room_heading = 10623;
inline constexpr int subject_heading = 10624;
inline constexpr int lesson_heading = 7459;
// Label and help line while the user chooses an element by its key.
inline constexpr int element_key_label = 7388;
inline constexpr int element_key_help = 8388;

inline constexpr int weight_label = 7390;
inline constexpr int day_label = 7391;
inline constexpr int first_period_label = 7392;
inline constexpr int last_period_label = 7393;
inline constexpr int count_label = 7394;
inline constexpr int day_part_label = 7395;
inline constexpr int break_length_label = 7396;
inline constexpr int optional_day_label = 7397;

inline constexpr int key_bar = 7509;
inline constexpr int copy_function = 1555;
inline constexpr int clear_function = 1556;
inline constexpr int next_function = 1557;
inline constexpr int previous_function = 1558;
inline constexpr int breaks_function = 1570;
inline constexpr int breaks_label = 7585;
inline constexpr int copy_help = 8555;
inline constexpr int clear_help = 8556;
inline constexpr int next_help = 11407;
inline constexpr int previous_help = 11408;
inline constexpr int breaks_help = 8585;

inline constexpr int couplings_title = 1621;
inline constexpr int class_teachers_title = 1622;
// Stands above the lessons column in each team's block.
inline constexpr int coupling_lessons_heading = 5423;
// Opens the page that lists the teachers with their teams.
inline constexpr int teacher_teams_heading = 5622;

}  // namespace kadro::records::request_msg
