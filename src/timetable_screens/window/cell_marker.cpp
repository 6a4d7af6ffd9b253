/*
 * Reduces a timetable cell to one character and a colour, and picks the line that joins
 * neighbouring cells. The interactive timetable takes part through an optional planning view,
 * whose current lesson and cursor period alter the marker; without it the marker depends on the
 * model alone. Symbol and colour are decided separately, so the cursor's colour can fall on a cell
 * whatever it holds.
 */
#include "timetable_screens/window/cell_marker.h"

#include "data_format/code_page.h"
#include "engine/grid/cell_queries.h"

namespace kadro::timetable_screens {
namespace {

bool is_coupling(const engine::LessonRecord& lesson) {
    return lesson.classes.size() > 1 || lesson.teachers.size() > 1;
}

/// 'x' in the main building, 'y' in the first of the others and 'z' in the rest.
char lesson_symbol(const engine::Model& model, const engine::TimetableCell& cell,
                   engine::PeriodIndex period) {
    // Comes first because the building and the coupling below describe a single lesson.
    if (cell.has(engine::CellFlag::several))
        return '&';
    const std::string_view symbols = is_coupling(model[cell.lesson]) ? "XYZ" : "xyz";
    // No building code picks the first symbol, number 1 the second and other numbers the third: a
    // lesson of two teachers in building 2 gives 'Z'.
    const engine::SymbolCode building = engine::cell_building_get(model, cell, period);
    return symbols[!building ? 0 : building.number() == 1 ? 1 : 2];
}

}  // namespace

CellMarker grid_cell_marker_get(const engine::Model& model, CellPlace place,
                                const PlanningView* planning) {
    const engine::GridElement* const element = model.grid_element(place.element);
    if (element == nullptr)
        return {};
    const engine::TimetableCell& cell = element->cell(place.period);
    // Without a planning view the id is empty, which makes both tests below false.
    const engine::LessonId current = planning ? planning->current_lesson() : engine::LessonId{};
    const bool holds_current = current && cell.lesson == current;
    const bool at_current = current && model[current].position_at(place.period) != nullptr;

    CellMarker marker;
    // The current lesson is tested before the '&' of `lesson_symbol`, so it shows as 'O' even in a
    // cell with several lessons.
    if (!cell.empty())
        marker.symbol = holds_current ? 'O' : lesson_symbol(model, cell, place.period);
    else if (!cell.open())
        marker.symbol = blocked_symbol;
    else if (at_current)
        marker.symbol = '.';

    // The cursor outranks the colours of the current lesson, so its position stays visible on that
    // lesson's own periods.
    if (planning != nullptr && planning->cursor_period() == place.period)
        marker.colour = Colour::selected;
    else if (at_current)
        marker.colour = holds_current ? Colour::accent : Colour::highlight;
    return marker;
}

bool is_coupled_cell(const engine::Model& model, CellPlace place) {
    // A lesson comes back only when the grid element exists, so the pointer used below needs no
    // test of its own.
    const engine::LessonId lesson = cell_lesson_at(model, place).lesson;
    return lesson &&
           (is_coupling(model[lesson]) ||
            model.grid_element(place.element)->cell(place.period).has(engine::CellFlag::several));
}

char cell_border(bool left_is_coupled, bool right_is_coupled) {
    if (left_is_coupled)
        return right_is_coupled ? U'┼'_cp : U'┤'_cp;
    return right_is_coupled ? U'├'_cp : U'│'_cp;
}

}  // namespace kadro::timetable_screens
