/*
 * Runs the commands of the function keys with Shift and supplies two of them to other callers.
 * Most work on the line or cell under the cursor and check it first, so that a refusal appears
 * before anything changes. Those that list elements gather complete lines and hand them to the
 * state's line list in one call. Fixing marks the data as changed, whereas listing only alters
 * what the screen shows.
 */
#include "timetable_screens/interactive/commands/shift_commands.h"

#include "engine/editing/fixing.h"
#include "engine/grid/room_cells.h"
#include "timetable_screens/interactive/assignment/teacher_assignment.h"
#include "timetable_screens/interactive/commands/line_checks.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/moves/messages.h"
#include "timetable_screens/interactive/request/request_forms.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/interactive/swap_proposals/swap_proposals.h"
#include "timetable_screens/view/timetable_view.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kadro::timetable_screens {
namespace {

// The kind of the line is tested first, so that a lesson or subject line gets its own refusal and
// not the general one about a missing timetable.
bool cursor_lesson_check(InteractiveState& state) {
    return not_lesson_or_subject_line_check(state) && timetable_line_check(state) &&
           cell_lesson_check(state);
}

void additional_lesson_from_cell(InteractiveState& state) {
    if (cursor_lesson_check(state))
        additional_block_show(state, state.cursor_lesson().lesson);
}

std::array<ElementKind, 3> kinds_in_order(LineKind cursor_line) {
    using enum ElementKind;
    // The kind under the cursor comes first. All other lines, such as those of classes, start with
    // the classes.
    switch (cursor_line) {
    case LineKind::teacher: return {teacher, school_class, room};
    case LineKind::room: return {room, teacher, school_class};
    default: return {school_class, teacher, room};
    }
}

void all_elements_list(InteractiveState& state) {
    std::vector<PlanningLine> lines;
    for (const ElementKind kind : kinds_in_order(state.line().kind)) {
        // Ids run from 1 up to and including the count; 0 is no element.
        for (int id = 1; id <= state.model.count(kind); ++id) {
            const engine::ElementRef element(kind, static_cast<std::uint16_t>(id));
            if (!state.model.element(element)->has(engine::ElementFlag::ignored))
                lines.push_back(PlanningLine::of(element));
        }
        // Each kind gets its separator, even if all its elements are ignored.
        lines.push_back(PlanningLine::separator());
    }
    state.lines.tail_replace(lines);
}

void element_fixing_toggle(InteractiveState& state) {
    const engine::ElementRef element = state.line().element;
    // The element's own flag sets the direction for all its periods: an element flagged as fixed
    // is released, any other is fixed, whatever its single periods say.
    const bool fix = !state.model.element(element)->has(engine::ElementFlag::fixed);
    if (!state.confirmed({fix ? moves_msg::fix_all : moves_msg::unfix_all}, BoxKind::no_preset,
                         {.element = element}))
        return;
    engine::element_periods_fix(state.model, element, fix);
    state.workbench.change_mark();
}

void period_fixing_toggle(InteractiveState& state) {
    if (!cell_lesson_check(state))
        return;
    // The cell's present flag is turned round: a fixed lesson is released, a loose one fixed. A
    // single period needs no question, unlike the whole element.
    const engine::TimetableCell cell = state.cursor_cell();
    engine::lesson_period_fix(state.model, state.model[cell.lesson], state.period(),
                              !cell.has(engine::CellFlag::fixed));
    state.workbench.change_mark();
}

void fixing_toggle(InteractiveState& state) {
    if (state.workbench.change_refused() || !timetable_line_check(state))
        return;
    // In a period the key acts on the one lesson there, in the name column on everything the
    // element has.
    if (state.cursor.on_period())
        period_fixing_toggle(state);
    else
        element_fixing_toggle(state);
}

void view_consult(InteractiveState& state) {
    if (!timetable_line_check(state))
        return;
    const ViewEntry entry{
        .element = state.line().element, .period = state.period(), .from_interactive = true};
    // The settings are stored before the view takes over. On return the current lesson is handed
    // back to the engine first, and only then is this screen set up again.
    interactive_settings_store(state);
    timetable_view_run(state.workbench, entry);
    lesson_make_current_for_engine(state);
    interactive_setup(state);
}

}  // namespace

// A key with Shift that has no command here falls through to the default and does nothing.
void interactive_shift_commands(InteractiveState& state, Key key) {
    switch (key) {
    case Key::shift_f2: return additional_lesson_from_cell(state);
    case Key::shift_f4: return current_lesson_from_cell(state);
    case Key::shift_f5: return all_elements_list(state);
    case Key::shift_f6: return swap_proposals_run(state);
    case Key::shift_f7: return fixing_toggle(state);
    case Key::shift_f8: return teacher_assign(state);
    case Key::shift_f9: return optimisation_request(state.workbench);
    case Key::shift_f10: return view_consult(state);
    default: return;
    }
}

void current_lesson_from_cell(InteractiveState& state) {
    if (cursor_lesson_check(state))
        lesson_block_show(state, state.cursor_lesson().lesson);
}

void lesson_rooms_list(InteractiveState& state) {
    if (!state.lesson || !state.options.lists_all_rooms)
        return;
    const engine::LessonRecord& lesson = state.model[state.lesson];
    std::vector<PlanningLine> lines;
    // A room counts as listed if it stands within the block or was collected in this call, so a
    // room used in several periods gets one line.
    const auto is_listed = [&](engine::ElementRef room) {
        return state.lines.find(room, 0, state.lines.block_end()) >= 0 ||
               std::ranges::find(lines, room, &PlanningLine::element) != lines.end();
    };
    // Slots form the outer loop, so rooms of one slot stay together: with R1 and R2 in slot 1 on
    // two days and R3 in slot 2, the order is R1, R2, R3.
    for (int slot = 1; slot <= lesson.slot_count(); ++slot)
        for (const engine::PositionEntry& position : lesson.placed()) {
            const auto room =
                engine::lesson_room_find(state.model, lesson.id, position.period, slot);
            if (room && !is_listed(room))
                lines.push_back(PlanningLine::of(room));
        }
    // No separator is added when every room is already listed.
    if (lines.empty())
        return;
    lines.push_back(PlanningLine::separator());
    state.lines.lines_append(lines);
}

}  // namespace kadro::timetable_screens
