/*
 * Builds the shared state of the interactive commands and answers their questions about the cell
 * under the cursor. Messages and questions go through the workbench's status. The period marks
 * that commands leave here are combined in `period_marks` for the windows, which were given this
 * state as their `PlanningView`.
 */
#include "timetable_screens/interactive/state/interactive_state.h"

#include "timetable_screens/program/screen_memory.h"

#include <algorithm>

namespace kadro::timetable_screens {

// Members are initialised in the order of their declaration: `workbench` comes first because
// others are taken from it. `windows` receives `this` before `marks` exists, so it must not ask
// for marks while it is being constructed.
InteractiveState::InteractiveState(Workbench& its_workbench, InteractiveOrigin its_origin)
    : workbench(its_workbench), console(workbench.console()), model(workbench.model()),
      origin(its_origin), cursor(model.periods), recent(workbench.memory().interactive.recent),
      options(line_options_read(model.store)), windows(workbench, OptionsRecord::interactive, this),
      marks(model.periods.periods.size()) {}

engine::TimetableCell InteractiveState::cursor_cell() const {
    const engine::GridElement* element = model.grid_element(line().element);
    return element != nullptr ? element->cell(period()) : engine::TimetableCell{};
}

engine::CellLesson InteractiveState::cursor_lesson() const {
    return cell_lesson_at(model, cursor_place());
}

engine::MessageValues InteractiveState::values(engine::LessonId of_lesson) const {
    return {.lesson = of_lesson, .element = line().element, .period = period()};
}

void InteractiveState::message_show(int message, const engine::MessageValues& message_values) {
    const WindowScope scope(console.windows());
    workbench.status().message_box_warn(message, message_values);
    message_shown = true;
}

bool InteractiveState::confirmed(std::initializer_list<int> messages, BoxKind kind,
                                 const engine::MessageValues& message_values) {
    // Any answer other than yes counts as a No.
    return workbench.status().ask(messages, kind, message_values) == Answer::yes;
}

void InteractiveState::swap_marks_clear() {
    // Overwrites the entries instead of emptying the vector, which must keep one entry for each
    // period because it is indexed unchecked.
    std::ranges::fill(marks, PeriodMark{});
}

void InteractiveState::period_marks_clear() {
    swap_marks_clear();
    swap_mark.reset();
    drag_origin = engine::no_period;
}

// `at` must be a period of the model. During a drag from period 4, period 4 shows as the origin
// although its own mark is not set. Proposals a, b and c all become one flag.
PeriodMarks InteractiveState::period_marks(engine::PeriodIndex at) const {
    const PeriodMark& noted = marks[static_cast<std::size_t>(at)];
    return {.exchange_origin = noted.exchange || at == drag_origin,
            .exchange_partner = noted.marked,
            .in_proposal = noted.proposal != PeriodMark::Proposal::none};
}

}  // namespace kadro::timetable_screens
