// The one-character symbol of a cell, and the marks that the interactive timetable adds to it.
#pragma once

#include "framework/screen/colour.h"
#include "timetable_screens/window/cell_text.h"

namespace kadro::timetable_screens {

struct PeriodMarks {
    bool exchange_origin = false;   ///< a move or an exchange starts here
    bool exchange_partner = false;  ///< its lesson could go to that origin
    bool in_proposal = false;       ///< the swap proposal that is shown moves its lesson
};

/// What the timetable windows ask of the interactive timetable whenever they draw.
class PlanningView {
public:
    virtual ~PlanningView() = default;

    virtual engine::LessonId current_lesson() const = 0;
    virtual engine::PeriodIndex cursor_period() const = 0;
    virtual PeriodMarks period_marks(engine::PeriodIndex period) const = 0;
    virtual bool shows_proposals() const = 0;
};

inline constexpr char blocked_symbol = '/';

struct CellMarker {
    /// 'x' a lesson, 'X' one of several classes or teachers ('y', 'z' in other buildings), '&'
    /// several lessons, 'O' the current lesson; in an empty cell '/' blocked, '.' a period of the
    /// current lesson, or a blank.
    char symbol = ' ';
    /// Selected at the cursor's period, accent for the current lesson, highlight at its periods.
    Colour colour = Colour::normal;
};

/// `planning` is null outside the interactive timetable.
CellMarker grid_cell_marker_get(const engine::Model& model, CellPlace place,
                                const PlanningView* planning);

/// The cell holds several lessons, or a lesson of several classes or teachers.
bool is_coupled_cell(const engine::Model& model, CellPlace place);

/// The line between two cells of a row, which points into each that is coupled: │ ├ ┤ or ┼.
char cell_border(bool left_is_coupled, bool right_is_coupled);

}  // namespace kadro::timetable_screens
