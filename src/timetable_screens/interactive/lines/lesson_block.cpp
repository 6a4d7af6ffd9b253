/*
 * Turns a lesson into a run of planning lines, and makes that lesson and its weeks the context for
 * later drawing. Showing a lesson replaces the list's block and refreshes the list of rooms, while
 * an additional block is only appended and leaves the current lesson and the weeks as they are.
 * Both ways drop the period marks first.
 */
#include "timetable_screens/interactive/lines/lesson_block.h"

#include "engine/grid/week_sync.h"
#include "engine/model/queries.h"
#include "timetable_screens/interactive/commands/shift_commands.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

// The separator comes last because the drawing code looks for it at the end of the block. A lesson
// with two classes, a teacher, a room and a subject gives 1+2+1+1+1+1 = 7 lines.
std::vector<PlanningLine> block_of(engine::Model& model, const engine::LessonRecord& lesson) {
    std::vector<PlanningLine> block{PlanningLine::of(lesson.id)};
    const auto add_all = [&](const auto& elements) {
        for (const engine::ElementRef element : elements)
            block.push_back(PlanningLine::of(element));
    };
    add_all(lesson.classes);
    add_all(lesson.teachers);
    const int unassigned = engine::teacherless_lines_number(model, lesson.id);
    for (int number = 1; number <= unassigned; ++number)
        block.push_back({.kind = LineKind::unassigned_teacher, .unassigned_number = number});
    for (const engine::RoomSlot& slot : lesson.rooms)
        block.push_back(PlanningLine::of(slot.room));
    add_all(lesson.subjects);
    block.push_back(PlanningLine::separator());
    return block;
}

}  // namespace

void lesson_block_show(InteractiveState& state, engine::LessonId lesson) {
    if (!lesson)
        return;
    state.period_marks_clear();
    state.lesson = lesson;
    // Reads `state.lesson`, so it has to follow the assignment.
    lesson_make_current_for_engine(state);

    PlanningList& lines = state.lines;
    lines.block_set(block_of(state.model, state.model[lesson]));
    if (lines.current() == 0 || lines.first_visible() > 0) {
        lines.cursor_move(0);
        lines.cursor_move(1);
    }
    lesson_rooms_list(state);
}

void additional_block_show(InteractiveState& state, engine::LessonId lesson) {
    state.period_marks_clear();
    state.lines.lines_append(block_of(state.model, state.model[lesson]));
}

void lesson_make_current_for_engine(InteractiveState& state) {
    if (state.lesson)
        engine::lesson_weeks_select(state.model, state.model[state.lesson]);
}

}  // namespace kadro::timetable_screens
