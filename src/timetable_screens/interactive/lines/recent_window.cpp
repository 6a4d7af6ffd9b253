/*
 * Opens, fills and reads the narrow list of recent lessons. Drawing and picking share `first_row`
 * and the order of `state.recent`, so a row picks the lesson that is shown in it.
 */
#include "timetable_screens/interactive/lines/recent_window.h"

#include "data_format/text.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"

namespace kadro::timetable_screens {
namespace {

constexpr int layout = 3043;
// Without the frame, 6 - 2 = 4 columns remain for a number.
constexpr int width = recent_lessons_window_width - 2;
constexpr int height = 10;
constexpr int first_row = 2;

std::string number_text(const engine::LessonRecord& lesson) {
    const std::string text(trimmed_right(lesson_number_text(lesson)));
    // A number too long for the window loses its first character, so "12345" becomes "2345".
    return length_of(text) > width ? text.substr(1) : text;
}

}  // namespace

void recent_lessons_window_open(InteractiveState& state, int row, int column) {
    TextWindows& windows = state.console.windows();
    const WindowScope scope(windows);
    windows.window_layout_open(
        layout, {.slot = recent_window_slot,
                 .row = row,
                 .column = column,
                 .height = height,
                 .width = width,
                 .title = state.console.message_line(interactive_msg::recent_title)});
}

void recent_lessons_window_draw(InteractiveState& state) {
    const WindowScope scope(state.console.windows(), recent_window_slot);
    const std::span<const engine::LessonId> lessons = state.recent.lessons();
    // Runs over all ten rows, so that rows beyond the list are blanked.
    for (std::size_t entry = 0; entry < height; ++entry)
        state.console.field_show(entry < lessons.size() ? number_text(state.model[lessons[entry]])
                                                        : "",
                                 first_row + static_cast<int>(entry), 2, width);
}

engine::LessonId recent_lesson_pick(const InteractiveState& state, int row) {
    const std::span<const engine::LessonId> lessons = state.recent.lessons();
    // Rows above the first entry must be turned away before the subtraction, as a negative
    // difference would become a huge index. With three lessons, row 4 gives the third and row 5
    // the first.
    if (row < first_row || lessons.empty())
        return {};
    const auto entry = static_cast<std::size_t>(row - first_row);
    return entry < lessons.size() ? lessons[entry] : lessons.front();
}

}  // namespace kadro::timetable_screens
