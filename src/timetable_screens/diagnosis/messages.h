// The numbered texts that several of the diagnosis screens show.
#pragma once

namespace kadro::timetable_screens::diagnosis_msg {

inline constexpr int lunch_title = 7322;
inline constexpr int title = 7604;
inline constexpr int global_classes = 9303;
inline constexpr int global_teachers = 9304;
inline constexpr int week_choice = 9436;
inline constexpr int week_choice_help = 9446;
inline constexpr int free_days_title = 10364;

}  // namespace kadro::timetable_screens::diagnosis_msg
