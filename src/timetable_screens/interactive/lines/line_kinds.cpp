/*
 * Translates between line kinds and their letters, taking the letters from the message texts so
 * that they follow the user's language.
 */
#include "timetable_screens/interactive/lines/line_kinds.h"

#include "data_format/letters.h"
#include "framework/console.h"
#include "timetable_screens/interactive/messages.h"

namespace kadro::timetable_screens {

char line_kind_letter(Console& console, LineKind kind) {
    if (kind == LineKind::separator)
        return '-';
    // The kind names have no entry of their own for this kind.
    if (kind == LineKind::unassigned_teacher)
        kind = LineKind::teacher;
    return console.message_text_copy(interactive_msg::first_kind_name + static_cast<int>(kind))[0];
}

std::optional<LineKind> line_kind_of_letter(Console& console, char letter) {
    // Should two kinds share a letter, the earlier one wins.
    for (const LineKind kind : {LineKind::lesson, LineKind::school_class, LineKind::teacher,
                                LineKind::room, LineKind::subject, LineKind::separator})
        if (line_kind_letter(console, kind) == char_upper(letter))
            return kind;
    return std::nullopt;
}

}  // namespace kadro::timetable_screens
