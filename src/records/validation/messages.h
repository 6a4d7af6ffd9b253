// The messages of the validation.
#pragma once

namespace kadro::records::validation_msg {

// The console finds a text by its number, and the validation passes these numbers on unchecked to
// message boxes, report lines and headings. A changed number still compiles but shows another
// text.
inline constexpr int too_many_lines = 1106;
inline constexpr int own_alternative = 1116;
inline constexpr int class_twice = 1121;
inline constexpr int teacher_twice = 1122;
inline constexpr int room_twice = 1123;
inline constexpr int too_few_periods_in_room = 1124;
inline constexpr int block_too_long = 1125;
inline constexpr int no_subject = 1126;
inline constexpr int no_room = 1127;
inline constexpr int room_too_small = 1128;
inline constexpr int no_classes = 1135;
inline constexpr int no_teachers = 1136;
inline constexpr int no_subjects = 1138;
inline constexpr int no_lessons = 1139;
inline constexpr int alternative_elsewhere = 1148;
inline constexpr int supervision_of_unknown_teacher = 1149;
// Takes two numbers, the errors first and the warnings second.
inline constexpr int totals = 1206;
inline constexpr int warn_of_missing_rooms = 1208;
// Shown in one box with print_report, as the second of the two texts.
inline constexpr int print_report_question = 1209;
inline constexpr int clear_marks = 1311;
inline constexpr int print_report = 1321;
inline constexpr int placements_outside_week = 9761;
inline constexpr int unusable_value = 9762;
inline constexpr int supervisions_outside_week = 9788;
inline constexpr int stop = 10289;
// Asked when the rows of the report are full and errors were found; an answer other than yes
// abandons the run.
inline constexpr int go_on = 10430;
inline constexpr int title = 10640;

}  // namespace kadro::records::validation_msg
