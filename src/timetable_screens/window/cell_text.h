// The five characters that a cell of a timetable shows, on the screen and on paper.
#pragma once

#include "engine/grid/grids.h"
#include "timetable_screens/window/display_mode.h"

#include <string>
#include <vector>

namespace kadro::timetable_screens {

class Workbench;

/// One period in the timetable of an element.
struct CellPlace {
    engine::ElementRef element{};
    engine::PeriodIndex period = engine::no_period;

    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

/// The lesson that a cell shows. None when it is empty, or is no cell of a class, teacher or room.
engine::CellLesson cell_lesson_at(const engine::Model& model, CellPlace place);

struct CellText {
    std::string text = std::string(key_width, ' ');
    char colour = ' ';  ///< for `Colour::coded`
};

/// The text for the lesson that the cell shows. A cell has one `line` for each class, teacher,
/// room or subject that its lesson brings to the element; the lines after them are blank.
/// `CellDisplayMode::requests` needs no lesson, and also serves subjects and lessons.
CellText cell_text_build(const Workbench& workbench, CellPlace place, CellDisplayMode mode,
                         int line = 1);
/// The same for any one of the lessons in a cell, see `engine::cell_lessons_collect`.
CellText cell_text_build(const Workbench& workbench, CellPlace place, engine::CellLesson lesson,
                         CellDisplayMode mode, int line = 1);

inline constexpr std::string_view textless_lesson_text = " x   ";

/// As `cell_text_build`, but " x" for a lesson without a text, and ".." for one that is not taught
/// on that weekday of the selected weeks.
CellText timetable_cell_text(const Workbench& workbench, CellPlace place, CellDisplayMode mode,
                             int line = 1);
CellText timetable_cell_text(const Workbench& workbench, CellPlace place, engine::CellLesson lesson,
                             CellDisplayMode mode, int line = 1);

/// All lines of a cell in one of the four modes that show keys: as the data file spells them,
/// without trailing blanks. A line is empty or "." where the lesson names nothing.
std::vector<std::string> cell_keys_collect(const engine::Model& model, CellPlace place,
                                           engine::CellLesson lesson, CellDisplayMode mode);

/// Five characters: "07", or "*123" when the lesson is fixed, as a whole or at `period`.
std::string lesson_number_text(const engine::LessonRecord& lesson,
                               engine::PeriodIndex period = engine::no_period);

/// "-3" to "+3", "--" for a period that the engine keeps free, or nothing.
std::string request_weight_text(const engine::Model& model, CellPlace place);

/// Whether the selected weeks hold a day on which the lesson is taught at `period`.
bool is_taught_at(const engine::Model& model, const engine::LessonRecord& lesson,
                  engine::PeriodIndex period);

/// With capitalised words, if the configuration asks for them.
std::string as_shown(const Workbench& workbench, std::string_view text);

}  // namespace kadro::timetable_screens
