// What the cells of a timetable show of their lessons.
#pragma once

#include "data_format/entity.h"

#include <string>

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

/// The values are the digits that the data file and the print formats hold.
enum class CellDisplayMode { lesson_number = 1, classes, teachers, rooms, subjects, requests };

/// The mode that a stored digit stands for; `otherwise` when it stands for none.
CellDisplayMode display_mode_of_digit(char digit, CellDisplayMode otherwise);

/// The mode that shows elements of a kind, and the kind whose keys a mode shows.
CellDisplayMode display_mode_showing(ElementKind kind);
ElementKind kind_shown_by(CellDisplayMode mode);

/// The next mode, round and round, for a timetable of that kind, which never shows its own kind.
CellDisplayMode display_mode_next(CellDisplayMode mode, ElementKind timetable_kind);

/// The message that tells the mode: "Visualizar turmas".
int display_mode_prompt(CellDisplayMode mode);
/// The message that explains its letter: "T=Turma". 0 for lesson numbers, which have no letter.
int display_mode_legend(CellDisplayMode mode);

/// "Turma", "Professor", "Sala" or "Disciplina".
std::string kind_name(Console& console, ElementKind kind);

/// In the user's language; a blank for lesson numbers.
char display_mode_letter(Console& console, CellDisplayMode mode);
CellDisplayMode display_mode_from_letter(Console& console, char letter, CellDisplayMode otherwise);

}  // namespace kadro::timetable_screens
