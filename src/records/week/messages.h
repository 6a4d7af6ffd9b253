// The numbers of the texts that the teaching-week screen uses.
#pragma once

namespace kadro::records::week_msg {

// Each number must match the text that the console holds under it; nothing here checks that.
inline constexpr int screen_title = 7497;
inline constexpr int grid_title = 7605;
inline constexpr int key_bar = 10500;
inline constexpr int details_label = 7584;
inline constexpr int details_function = 1569;
inline constexpr int details_help = 8569;

// A hint and its help are passed together, and the cursor's column decides between this pair and
// the next.
inline constexpr int part_hint = 7312;
inline constexpr int part_help = 8312;
inline constexpr int break_hint = 7313;
inline constexpr int break_help = 8313;

inline constexpr int too_many_periods = 7115;
inline constexpr int inner_period_deleted = 7147;
// Typing functions return such a number as their refusal, with 0 for accepted, so none of them may
// be 0.
inline constexpr int wrong_character = 10102;
inline constexpr int week_shortened = 9760;
inline constexpr int lessons_taken_off = 9786;
inline constexpr int supervisions_taken_off = 9787;

}  // namespace kadro::records::week_msg
