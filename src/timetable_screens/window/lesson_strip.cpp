/*
 * Lists the numbers of the lessons in one cell side by side in a small window, and lets a key or a
 * click choose among them. Showing and choosing take their list from the same helper, so an
 * entry's place in the strip is also its index in the cell. A choice only changes the model; the
 * strip is not drawn anew here.
 */
#include "timetable_screens/window/lesson_strip.h"

#include "data_format/text.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/detail_window.h"
#include "timetable_screens/window/messages.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int strip_layout = 3007;
constexpr int most_lessons = 14;
constexpr int number_width = 4;
constexpr int entry_width = number_width + 1;

// The list is cut at its end, so the positions that remain agree with those in the cell's full
// list. Fourteen entries of 5 columns make the strip at most 70 columns wide inside.
std::vector<engine::CellLesson> lessons_listed(engine::Model& model, CellPlace place) {
    if (place.period == engine::no_period)
        return {};
    std::vector<engine::CellLesson> lessons =
        engine::cell_lessons_collect(model, place.element, place.period);
    lessons.resize(std::min<std::size_t>(lessons.size(), most_lessons));
    return lessons;
}

}  // namespace

void cell_lessons_strip_show(Workbench& workbench, CellPlace place) {
    Console& console = workbench.console();
    TextWindows& windows = console.windows();
    engine::Model& model = workbench.model();
    const WindowScope scope(windows);
    // Closed before the lessons are counted, so that a cell with one lesson or none leaves no old
    // strip behind.
    windows.text_window_close(lesson_strip_slot);
    const std::vector<engine::CellLesson> lessons = lessons_listed(model, place);
    if (lessons.size() < 2)
        return;

    // Its bottom line lies on the top line of the detail window.
    const int row = windows.text_window_record_get(DetailWindow::slot).area.row - 2;
    windows.window_layout_open(strip_layout,
                               {.slot = lesson_strip_slot,
                                .row = std::max(row, 2),
                                .column = 1,
                                .height = 1,
                                .width = entry_width * static_cast<int>(lessons.size()),
                                .title = console.message_line(window_msg::strip_title)});
    int column = 2;
    for (const engine::CellLesson& lesson : lessons) {
        console.window_text_show(
            decimal_format_blanked(model[lesson.lesson].number, number_width), 2, column,
            lesson == cell_lesson_at(model, place) ? Colour::selected : Colour::normal);
        column += entry_width;
    }
}

bool cell_lessons_strip_key(Workbench& workbench, CellPlace place, Key key,
                            std::string_view typed) {
    engine::Model& model = workbench.model();
    const MouseRequest& click = workbench.console().click();
    const bool clicked = key == Key::click && click.window == lesson_strip_slot;
    const std::string_view text = trimmed_right(typed);
    if (model.grid_element(place.element) == nullptr || (!clicked && text != ">" && text != "<"))
        return false;

    const std::vector<engine::CellLesson> lessons = lessons_listed(model, place);
    const int count = static_cast<int>(lessons.size());
    if (count < 2)
        return true;
    const int selected = static_cast<int>(std::ranges::find(lessons, cell_lesson_at(model, place)) -
                                          lessons.begin());
    // Entries start at column 2 and take 5 columns each: a click in column 7 gives 6 / 5 = 1, the
    // second lesson. The last inner column would give `count`, hence the limit. A key goes round
    // in a ring: with 3 lessons, '<' at index 0 gives (0 + 2) % 3 = 2.
    const int index = clicked ? std::min((click.column - 1) / entry_width, count - 1)
                              : (selected + (text == ">" ? 1 : count - 1)) % count;
    engine::cell_lesson_select(model, place.element, place.period, index);
    return true;
}

}  // namespace kadro::timetable_screens
