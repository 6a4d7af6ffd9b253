#include "timetable_screens/interactive/interactive_timetable.h"

#include "timetable_screens/interactive/input/cursor_input.h"
#include "timetable_screens/interactive/input/key_handling.h"
#include "timetable_screens/interactive/input/typed_text.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/recent_window.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/program/screen_memory.h"

#include <map>

namespace kadro::timetable_screens {
namespace {

using PlanSlot = Console::PlanSlot;

/// Tells an outside planning program what the screen shows, whenever that changes.
class PlanDialogReport {
public:
    void send(const InteractiveState& state) {
        const engine::PeriodEntry& first = state.model.periods[state.cursor.first_visible()];
        const std::pair<PlanSlot, int> values[] = {
            {PlanSlot::lesson_number, state.lesson ? state.model[state.lesson].number : 0},
            {PlanSlot::period_width, state.cursor.cell_width()},
            {PlanSlot::first_day, first.day},
            {PlanSlot::first_period, first.number_in_day},
            {PlanSlot::first_line, state.lines.first_visible() + 1}};
        for (const auto& [slot, value] : values)
            if (std::exchange(sent_[slot], value) != value)
                state.console.plan_dialog_notify(slot, value);
    }

private:
    std::map<PlanSlot, int> sent_;
};

void screen_enter(InteractiveState& state, const InteractiveEntry& entry) {
    const InteractiveMemory& last_visit = state.workbench.memory().interactive;
    if (entry.lesson)
        state.lesson = entry.lesson;
    else if (entry.element)
        state.lines[0] = PlanningLine::of(entry.element);
    else
        state.lesson = last_visit.lesson ? last_visit.lesson : state.model.lessons.first();
    state.window_mode = state.options.starts_in_window && entry.origin == InteractiveOrigin::menu;
    // The recent lessons are not in the data file: after a reload the lessons still to place
    // would otherwise be found only through F6. An optimisation or a reload may have placed
    // lessons that wait there, and a placed lesson waits no longer.
    for (const engine::LessonRecord& lesson : state.model.lessons) {
        if (lesson.periods_to_place > 0)
            state.recent.append(lesson.id);
        else
            state.recent.recent_lesson_drop(lesson.id);
    }

    interactive_setup(state);
    if (entry.period != engine::no_period)
        state.cursor.day_show(entry.period);
    else if (state.lesson == last_visit.lesson)
        state.cursor.view_restore(last_visit.first_visible, last_visit.period);
}

void screen_leave(InteractiveState& state) {
    interactive_settings_store(state);
    InteractiveMemory& memory = state.workbench.memory().interactive;
    memory.lesson = state.lesson;
    memory.period = state.period();
    memory.first_visible = state.cursor.first_visible();
    state.console.key_bar().row_show(0);
}

void keys_serve(InteractiveState& state) {
    CursorInput input(state);
    PlanDialogReport report;
    while (true) {
        if (state.workbench.autosave_check())
            lesson_make_current_for_engine(state);
        interactive_screen_redraw(state);
        report.send(state);

        auto [key, typed] = input.interactive_cursor_input();
        if (key == Key::escape)
            return;
        if (!typed.empty()) {
            // The field is wider than a cell, and would hide the next cells from a question.
            interactive_screen_redraw(state);
            key = interactive_typed_text_apply(state, typed, key);
        }
        interactive_key_handle(state, key);
        state.previous_key = key;
    }
}

}  // namespace

void interactive_timetable_run(Workbench& workbench, const InteractiveEntry& entry) {
    InteractiveState state(workbench, entry.origin);
    screen_enter(state, entry);
    keys_serve(state);
    screen_leave(state);
}

void interactive_settings_store(InteractiveState& state) {
    state.options.starts_in_window = state.window_mode;
    line_options_write(state.model.store, state.options);
    state.windows.timetable_window_close();

    TextWindows& windows = state.console.windows();
    windows.text_window_close(recent_window_slot);
    windows.select(whole_screen);
    windows.scroll_bar_set(std::nullopt);
    state.console.plan_dialog_notify(PlanSlot::interactive, 0);
}

void interactive_setup(InteractiveState& state) {
    state.console.plan_dialog_notify(PlanSlot::interactive, 1);
    const int cell_width = state.options.cell_width;
    // The lines show only the periods that the timetable windows leave free, so that no cell of
    // theirs lies hidden; the others come into sight as the cursor goes there.
    state.cursor.layout_set(cell_width,
                            visible_columns_compute(free_line_width(state), cell_width,
                                                    state.model.periods.periods_per_day));

    const PlanningLine first_line = state.lines[0];
    state.lines = PlanningList(visible_lines_compute(state));
    state.lines[0] = first_line;
    state.unplaced.reset();
    state.windows.detail().hold(0);
    lesson_block_show(state, state.lesson);
    interactive_frame_show(state);
}

}  // namespace kadro::timetable_screens
