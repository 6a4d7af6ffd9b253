// The messages of the lesson summary.
#pragma once

#include "data_format/entity.h"

namespace kadro::main_menu_1::summary_msg {

// Names the message numbers that the summary's screens and its printout pass to the console and
// the printer, and picks the one for an element kind.
inline constexpr int too_many_periods = 112;
inline constexpr int overbooked = 3132;
inline constexpr int format_hint = 3465;
inline constexpr int choice_hint = 3496;
inline constexpr int key_bar = 3497;
inline constexpr int more_lessons = 3498;
inline constexpr int title = 3499;
inline constexpr int format_bar = 3505;
inline constexpr int format_title = 3650;
// Heads the columns on screen and paper, so its text must match the column positions of the
// summary lines.
inline constexpr int column_titles = 3886;
inline constexpr int format_help = 4465;
inline constexpr int no_data = 10108;
inline constexpr int choice_help = 11503;

/// "Turma", "Professor" or "Sala".
constexpr int kind_name(ElementKind kind) {
    if (kind == ElementKind::school_class)
        return 10621;
    return kind == ElementKind::teacher ? 10622 : 10623;
}

}  // namespace kadro::main_menu_1::summary_msg
