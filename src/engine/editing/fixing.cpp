/*
 * Keeps the fixed state of placed periods in step wherever it is held: in the lesson's position,
 * in its flags and in the grid cells that show it. Both entry points change positions through
 * `position_fix` and then adjust the flags and option letters that speak for a whole lesson or
 * element.
 */
#include "engine/editing/fixing.h"

#include "engine/editing/option_edits.h"
#include "engine/grid/grids.h"

namespace kadro::engine {
namespace {

void position_fix(Model& model, LessonRecord& lesson, PeriodIndex period, bool fixed) {
    PositionEntry* const position = lesson.position_at(period);
    if (!position)
        return;
    position->fixed = fixed;
    // From now on the marks of the single periods count, and are saved.
    lesson.set(LessonFlag::has_stored_fixed);
    // One free period is enough to make the marks for the whole lesson untrue. Fixing one period
    // does not raise them, since others may still be free.
    if (!fixed)
        lesson.clear({LessonFlag::fully_fixed, LessonFlag::fixed, LessonFlag::immovable});
    // Only cells that show this very lesson change; another lesson at the same period keeps its
    // own mark.
    grid_elements_visit(model, [&](GridElement& element) {
        if (TimetableCell& cell = element.cell(period); cell.lesson == lesson.id)
            cell.flags.set(CellFlag::fixed, fixed);
    });
}

}  // namespace

void lesson_period_fix(Model& model, LessonRecord& lesson, PeriodIndex period, bool fixed) {
    position_fix(model, lesson, period, fixed);
    if (!fixed)
        lesson_option_letter_set(model, lesson, option::fixed,
                                 lesson.has(LessonFlag::has_wanted_period) ? option::ignores_wanted
                                                                           : option::none);
}

void element_periods_fix(Model& model, ElementRef element, bool fixed) {
    // The pointer is used untested, so `element` must name an existing class, teacher or room.
    GridElement& grid = *model.grid_element(element);
    grid.set(ElementFlag::fixed, fixed);
    element_option_letter_set(model, grid, fixed ? option::none : option::fixed,
                              fixed ? option::fixed : option::none);
    for (PeriodIndex period = 0; period < model.periods.size(); ++period)
        for (const CellLesson& there : cell_lessons_collect(model, element, period)) {
            LessonRecord& lesson = model[there.lesson];
            position_fix(model, lesson, period, fixed);
            // `position_fix` can clear these two flags but never sets them, so fixing needs them
            // raised here.
            lesson.set(LessonFlag::fully_fixed, fixed);
            lesson.set(LessonFlag::fixed, fixed);
        }
}

}  // namespace kadro::engine
