/*
 * Lists the lessons that still have periods to place in two rows of the detail window: those of
 * one element, then the rest. Repeated presses step through the entries and show the block of the
 * chosen lesson. The listing is kept in the state with the columns of each entry, which lets a
 * later press continue it and a mouse click find its lesson.
 */
#include "timetable_screens/interactive/commands/unplaced_lessons.h"

#include "data_format/text.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

constexpr int sums_row = 2;
constexpr int own_lessons_row = 3;
constexpr int other_lessons_row = 4;
constexpr int first_column = 2;
// A row takes no further lesson once its text has this length.
constexpr int full_row = 74;
constexpr int inputs_shown = 2;

bool names(const engine::LessonRecord& lesson, engine::ElementRef element) {
    bool found = false;
    engine::for_each_element(lesson, [&](engine::ElementRef own) { found |= own == element; });
    return found;
}

/// Lists as many as fit of the element's lessons, or of the others. Gives the periods that all of
/// them have left to place.
int row_list(InteractiveState& state, UnplacedListing& listing, int row) {
    const bool own = row == own_lessons_row;
    std::string text;
    int periods = 0;
    for (const engine::LessonRecord& lesson : state.model.lessons) {
        // The comparison puts each open lesson in exactly one of the two rows.
        if (lesson.periods_to_place <= 0 || names(lesson, listing.element) != own)
            continue;
        // Counted before the test for a full row, so the sum includes lessons that no longer fit.
        periods += lesson.periods_to_place;
        // The length is tested before a number is added, so the last may reach beyond the limit: a
        // text of 73 still takes a comma and two digits and ends at 76.
        if (length_of(text) >= full_row)
            continue;
        if (!text.empty())
            text += ',';
        // Measured after the comma, so the comma belongs to no entry. After "5," the next number
        // starts in column 4, and "12" ends in column 5.
        const int start = first_column + length_of(text);
        text += trimmed_right(lesson_number_text(lesson));
        listing.entries.push_back({lesson.id, row, start, first_column + length_of(text) - 1});
        state.recent.append(lesson.id);
    }
    state.console.window_text_show(text, row, first_column, own ? Colour::selected : Colour::normal,
                                   TextFlow::cells);
    return periods;
}

}  // namespace

void unplaced_lessons_show(InteractiveState& state) {
    // Each press lists another lesson under the cursor, so the element of the first one is kept.
    const bool repeated = state.previous_key == Key::f6 && state.unplaced;
    UnplacedListing listing{.element = repeated ? state.unplaced->element : state.line().element,
                            .chosen = repeated ? state.unplaced->chosen + 1 : 0,
                            .inputs_left = inputs_shown};

    state.windows.detail().detail_lines_clear();
    state.windows.detail().hold(inputs_shown);
    const WindowScope scope(state.console.windows(), DetailWindow::slot);
    // The element's own lessons enter the list first, so repeated presses reach them before the
    // others.
    const int own = row_list(state, listing, own_lessons_row);
    const int others = row_list(state, listing, other_lessons_row);
    state.console.window_text_show(
        state.workbench.status().text(interactive_msg::unplaced_periods,
                                      {.element = listing.element, .numbers = {own + others, own}}),
        sums_row, first_column, Colour::normal, TextFlow::prose);

    if (!listing.entries.empty()) {
        // Wraps to the start after the last entry: with 5 entries, 5 becomes 0. It also brings the
        // choice back into range if the list has become shorter, and the test above keeps the
        // divisor from being zero.
        listing.chosen %= listing.entries.size();
        lesson_block_show(state, listing.entries[listing.chosen].lesson);
    }
    // Stored last, because the old listing is read above and the new one is moved from here.
    state.unplaced = std::move(listing);
}

bool is_on_unplaced_list(const InteractiveState& state, const MouseRequest& pointer) {
    return state.unplaced && pointer.window == DetailWindow::slot;
}

// Both end columns count as part of the number. A click on a comma or beyond the text gives an
// empty id.
engine::LessonId unplaced_lesson_pick(const InteractiveState& state, const MouseRequest& pointer) {
    if (is_on_unplaced_list(state, pointer))
        for (const UnplacedListing::Entry& entry : state.unplaced->entries)
            if (pointer.row == entry.row && pointer.column >= entry.first_column &&
                pointer.column <= entry.last_column)
                return entry.lesson;
    return {};
}

}  // namespace kadro::timetable_screens
