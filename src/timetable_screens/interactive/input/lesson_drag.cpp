/*
 * Turns a mouse press, the pointer's movement and the release into the move or removal of a
 * lesson. A press is armed first and becomes a drag only once the pointer has gone far enough or
 * stayed long enough; until then its release still counts as a click. While dragging, the cursor
 * follows the pointer and a small box shows the lesson number. The drop then asks and checks
 * before it changes the timetable.
 */
#include "timetable_screens/interactive/input/lesson_drag.h"

#include "data_format/text.h"
#include "timetable_screens/interactive/commands/placing.h"
#include "timetable_screens/interactive/commands/removal.h"
#include "timetable_screens/interactive/commands/unplaced_lessons.h"
#include "timetable_screens/interactive/input/clicks.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/line_kinds.h"
#include "timetable_screens/interactive/lines/recent_window.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/moves/lesson_move.h"
#include "timetable_screens/interactive/state/interactive_state.h"

#include <cstdlib>
#include <utility>

namespace kadro::timetable_screens {
namespace {

constexpr int box_slot = 2;
constexpr std::string_view no_title = "=";
constexpr int key_bar_rows = 3;
/// Left of it the pointer is on the kinds and names.
constexpr int first_drop_column = 7;
constexpr std::chrono::seconds hold_time{1};
constexpr std::chrono::seconds scroll_interval{1};

}  // namespace

void LessonDrag::mouse_drag_arm(const MouseRequest& press) {
    const bool on_lessons = press.window == whole_screen || press.window == recent_window_slot;
    // With 25 rows, a press at row 22 leaves 3 and can start a drag; from row 23 on it cannot.
    const bool on_key_bar = state_.console.rows() - press.screen.row < key_bar_rows;
    phase_ = on_lessons && !on_key_bar ? Phase::pressed : Phase::idle;
    press_ = press;
    pressed_at_ = now();
    // Set one interval back, so that the first touch of an edge scrolls at once.
    scrolled_at_ = pressed_at_ - scroll_interval;
    lesson_ = {};
}

// The lesson is picked up at the place of the press, not where the pointer is by now. A drag that
// began on no lesson stays in its phase but shows nothing.
void LessonDrag::mouse_drag_track(const MouseRequest& pointer) {
    if (phase_ == Phase::pressed && has_started(pointer)) {
        phase_ = Phase::dragging;
        drag_pick_up();
    }
    if (phase_ == Phase::dragging && lesson_)
        drag_follow(beneath_box(pointer));
}

// False leaves the release to count as a click. A drag without a lesson still gives true, so that
// its end does not click on anything.
bool LessonDrag::mouse_drag_drop(const MouseRequest& release) {
    if (std::exchange(phase_, Phase::idle) != Phase::dragging)
        return false;
    if (lesson_)
        drag_drop_apply(beneath_box(release));
    state_.period_marks_clear();
    return true;
}

// Does nothing unless a drag is under way, so it can follow every input, including one that ended
// with a drop.
void LessonDrag::drag_cancel() {
    if (std::exchange(phase_, Phase::idle) != Phase::dragging)
        return;
    state_.console.windows().text_window_close(box_slot);
    state_.period_marks_clear();
}

LessonDrag::Time LessonDrag::now() const {
    return std::chrono::duration_cast<Time>(state_.console.platform().clock().elapsed());
}

// One cell of jitter is still a click: from column 20, column 21 does not start a drag, but 22
// does. Another window or more than a second of holding does so too.
bool LessonDrag::has_started(const MouseRequest& pointer) const {
    return pointer.window != press_.window ||
           std::abs(pointer.screen.row - press_.screen.row) > 1 ||
           std::abs(pointer.screen.column - press_.screen.column) > 1 ||
           now() - pressed_at_ > hold_time;
}

/// The pointer may have run onto the box, which then hides what the user points at.
MouseRequest LessonDrag::beneath_box(const MouseRequest& pointer) {
    // The box must be closed before the cell is looked up, or the lookup could find the box again.
    state_.console.windows().text_window_close(box_slot);
    return state_.console.windows().cell_locate(pointer.screen);
}

int LessonDrag::edge_at(const MouseRequest& pointer) const {
    // With 80 columns, column 6 gives -1, columns 7 to 79 give 0, and column 80 gives 1.
    if (pointer.screen.column < first_drop_column)
        return -1;
    return pointer.screen.column >= state_.console.columns() ? 1 : 0;
}

void LessonDrag::drag_pick_up() {
    state_.console.windows().text_window_close(window_slot::message);
    state_.message_shown = false;
    origin_ = engine::no_period;
    if (press_.window == recent_window_slot) {
        // `origin_` stays `no_period` here, which later tells the drop that there is no placement
        // to remove.
        lesson_ = recent_lesson_pick(state_, press_.row);
    } else if (press_.row >= first_line_row && cursor_to_screen_cell(state_, press_.screen) &&
               state_.cursor.on_period()) {
        // May be none for an empty cell; the drag then goes on without a lesson.
        lesson_ = state_.cursor_cell().lesson;
        origin_ = state_.period();
    }
    if (lesson_ != state_.lesson)
        lesson_block_show(state_, lesson_);
    state_.drag_origin = lesson_ ? origin_ : engine::no_period;
    interactive_screen_redraw(state_);
    // The unplaced list stands in the detail window, so the lesson's details must not replace it
    // while it is shown.
    if (!state_.unplaced)
        state_.windows.detail().lesson_detail_show(state_.cursor_place());
}

void LessonDrag::drag_follow(const MouseRequest& pointer) {
    if (const int edge = edge_at(pointer); edge == 0) {
        cursor_to_pointer(pointer);
    } else if (now() - scrolled_at_ >= scroll_interval) {
        // Holding the pointer at an edge scrolls at most once per interval, however often the
        // pointer is reported.
        scrolled_at_ = now();
        state_.cursor.key_handle(edge < 0 ? Key::control_left : Key::control_right);
    }
    // The redraw comes first, so that the box is drawn over the finished screen.
    interactive_screen_redraw(state_);
    drag_box_show(pointer.screen);
}

/// A timetable window hides the columns beneath it, so there its own cells count.
void LessonDrag::cursor_to_pointer(const MouseRequest& pointer) {
    // Columns left of the first cell count as the first cell. In a timetable window, a pointer
    // that is on no cell leaves the cursor where it was.
    if (!state_.windows.window_in_slot(pointer.window))
        state_.cursor.screen_column_set(
            std::max(pointer.screen.column, PeriodCursor::first_cell_column));
    else if (const std::optional<CellPlace> cell = state_.windows.cell_at(pointer))
        state_.cursor.period_set(cell->period);
}

void LessonDrag::drag_box_show(CellPosition at) {
    // The number gets at least two places: lesson 7 takes 2, lesson 123 takes 3.
    const int number = state_.model[lesson_].number;
    const std::string text = line_kind_letter(state_.console, LineKind::lesson) +
                             decimal_format(number, std::max(length_of(std::to_string(number)), 2));
    const WindowScope scope(state_.console.windows());
    // Beside the pointer, so that the column it is to be dropped into stays in sight.
    state_.console.windows().window_open_at({.slot = box_slot,
                                             .row = at.row,
                                             .column = at.column + state_.cursor.cell_width(),
                                             .width = length_of(text),
                                             .title = std::string(no_title)});
    state_.console.window_text_show(text, 2, 2);
}

void LessonDrag::drag_drop_apply(const MouseRequest& release) {
    if (release.window == recent_window_slot || is_on_unplaced_list(state_, release)) {
        if (origin_ == engine::no_period)
            return;
        // The cursor has followed the pointer, so it goes back to the origin before the question
        // about that period is asked.
        state_.cursor.period_set(origin_);
        if (origin_release_ask(Release::removed))
            lesson_remove_at_period(state_, lesson_, origin_);
        return;
    }
    // Without this test the cursor would keep its last period, and the lesson would land there
    // although the pointer is on no cell.
    const bool beside_cells =
        state_.windows.window_in_slot(release.window) && !state_.windows.cell_at(release);
    if (edge_at(release) != 0 || beside_cells)
        return;
    cursor_to_pointer(release);
    lesson_move(state_.period());
}

// A lesson without an origin needs a period left to place; one from the timetable goes through the
// question for fixed lessons instead.
bool LessonDrag::origin_release_ask(Release release) {
    if (state_.workbench.change_refused())
        return false;
    return origin_ == engine::no_period
               ? period_left_check(state_, lesson_)
               : fixed_lesson_release_ask(state_, lesson_, origin_, release);
}

// A drop on a period that the lesson already occupies, its origin included, changes nothing.
void LessonDrag::lesson_move(engine::PeriodIndex target) {
    if (state_.model[lesson_].position_at(target) != nullptr || !origin_release_ask(Release::moved))
        return;
    LessonMove move(state_);
    // Checked before the removal, so that a refused target leaves the lesson at its origin. For a
    // move from period 5 to 9, the check of 9 is told of 5, then 5 is removed and 9 placed.
    if (!move.lesson_move_check(lesson_, target, {}, origin_))
        return;
    if (origin_ != engine::no_period)
        lesson_remove_at_period(state_, lesson_, origin_);
    move.lesson_place_interactive(lesson_, target);
}

}  // namespace kadro::timetable_screens
