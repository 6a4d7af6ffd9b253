/*
 * Draws one week as a grid in the current window, in three layers: the frame with its labels, then
 * the cells, then the borders between them. Each layer writes over parts of the one before, so
 * their order matters. The text and colour of a cell come from its lesson, its marker, the lessons
 * at the cursor and, if given, the planning view. Shape and content are only read, so the same
 * code serves windows with and without a cursor.
 */
#include "timetable_screens/window/week_grid.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::CellLesson;
using engine::PeriodIndex;

constexpr int day_row = 2;
constexpr int label_column = 2;

/// Across the window, with `joint` between the days.
void line_draw(Console& console, const WeekGridShape& shape, int row, char fill, char joint) {
    // The line starts at the label column and runs the full inner width, so it wipes out whatever
    // stood in that row, labels included.
    std::string line(static_cast<std::size_t>(shape.inner_width()), fill);
    for (int day = 0; day < shape.days; ++day)
        text_place(line, shape.column_of(day) - label_column, {&joint, 1});
    console.window_text_show(line, row, label_column);
}

void day_label_draw(Console& console, const WeekGridShape& shape, const engine::PeriodEntry& period,
                    Colour colour) {
    std::string label = padded(period.day_label, 2);
    label.back() = char_lower(label.back());
    // The label has two characters. Over cells of width 1 it starts one column early, over widths
    // 2 and 3 at the cell, and over wider ones a column further in.
    const int shift = shape.cell_width == 1 ? -1 : shape.cell_width > 3 ? 1 : 0;
    console.window_text_show(label, day_row, shape.column_of(period.day_index) + shift, colour);
}

void row_label_draw(Workbench& workbench, const WeekGridShape& shape, int number_in_day,
                    Colour colour) {
    // Periods count from 1 inside the program; with a first period number of 0, period 1 is shown
    // as 0.
    const int shown = number_in_day + workbench.model().settings.first_period_number - 1;
    workbench.console().window_text_show(decimal_format(shown, 2), shape.row_of(number_in_day),
                                         label_column, colour);
}

void frame_draw(Workbench& workbench, const WeekGridShape& shape) {
    Console& console = workbench.console();
    const engine::TimeGrid& periods = workbench.model().periods;
    const int end = shape.first_period + shape.rows;
    line_draw(console, shape, day_row, ' ', U'│'_cp);
    for (const engine::GridDay& day : periods.days)
        day_label_draw(console, shape, periods[day.first], Colour::normal);
    line_draw(console, shape, day_row + 1, U'─'_cp, U'┼'_cp);
    for (int number = shape.first_period; number < end; ++number) {
        // The line must come before the label, which its blanks would otherwise erase.
        line_draw(console, shape, shape.row_of(number), ' ', U'│'_cp);
        row_label_draw(workbench, shape, number, Colour::normal);
    }
    // `end` is the number after the last period shown, so its row is the one just below the cells.
    line_draw(console, shape, shape.row_of(end), U'─'_cp, U'┴'_cp);
}

// Holds references to the shape and the content, so it must not outlive the call that passes them.
// The lessons at the cursor are collected once, in the constructor, and compared with every cell.
class CellPainter {
public:
    CellPainter(Workbench& workbench, const WeekGridShape& shape, const WeekGridContent& content)
        : workbench_(workbench), model_(workbench.model()), shape_(shape), content_(content),
          cursor_lessons_(lessons_at(content.cursor.period)) {}

    void cell_draw(const engine::PeriodEntry& period) const {
        const CellPlace place = place_of(period.index);
        // A lesson that also stands at the cursor goes before the one the cell would otherwise
        // show, so the text matches the colour that marks the relation.
        const CellLesson related = cursor_lesson_at(period.index);
        const CellMarker marker = grid_cell_marker_get(model_, place, content_.planning);
        const CellText text =
            text_of(place, related.lesson ? related : cell_lesson_at(model_, place), marker.symbol);
        Colour colour = colour_of(period.index, marker.colour, static_cast<bool>(related.lesson));
        // The lesson's own colour is used only where no mark has set one; while proposals are
        // shown it is left out entirely.
        if (colour == Colour::normal && !shows_proposals())
            colour = colour.coded(text.colour);
        workbench_.console().field_show(text.text, shape_.row_of(period.number_in_day),
                                        shape_.column_of(period.day_index), shape_.cell_width,
                                        colour);
    }

    // A border depends on the cells on both sides, so the state of the left one is carried along.
    // Left of the first day counts as not coupled.
    void borders_draw(int number_in_day) const {
        bool left_is_coupled = false;
        for (int day = 0; day < shape_.days; ++day) {
            const int weekday = model_.periods.days[static_cast<std::size_t>(day)].weekday;
            const bool coupled =
                is_coupled_cell(model_, place_of(model_.periods.find(weekday, number_in_day)));
            workbench_.console().window_text_show(
                std::string{cell_border(left_is_coupled, coupled)}, shape_.row_of(number_in_day),
                shape_.column_of(day) - 1);
            left_is_coupled = coupled;
        }
    }

private:
    CellPlace place_of(PeriodIndex period) const { return {content_.cursor.element, period}; }

    std::vector<CellLesson> lessons_at(PeriodIndex period) const {
        // The test is on the cursor's period, not on the one asked for: without a cursor no cell
        // has related lessons, and collecting them is spared.
        if (content_.cursor.period == engine::no_period)
            return {};
        return engine::cell_lessons_collect(model_, content_.cursor.element, period);
    }

    bool shows_proposals() const {
        return content_.planning && content_.planning->shows_proposals();
    }

    /// One of the lessons in a cell that also stands at the cursor, if possible the one shown.
    CellLesson cursor_lesson_at(PeriodIndex period) const {
        std::vector<CellLesson> lessons = lessons_at(period);
        // The search returns the first match in `lessons`, so putting the shown lesson in front
        // makes it win. That it may occur twice does no harm. Only the lesson ids are compared.
        lessons.insert(lessons.begin(), cell_lesson_at(model_, place_of(period)));
        const auto found = std::ranges::find_first_of(lessons, cursor_lessons_, {},
                                                      &CellLesson::lesson, &CellLesson::lesson);
        return found != lessons.end() ? *found : CellLesson{};
    }

    CellText text_of(CellPlace place, CellLesson lesson, char symbol) const {
        CellText cell =
            timetable_cell_text(workbench_, place, lesson, content_.mode, content_.coupling_index);
        // Three cases in this order: a lesson without text in this mode gets an 'x', or the
        // marker's symbol in the requests mode, after a blank unless the cell is 1 wide. A blank
        // cell gets the symbol or else the request weight when requests are listed. Otherwise it
        // gets the symbol, except the one for blocked, so a blank cell shows that only with
        // requests listed.
        if (cell.text == textless_lesson_text) {
            const char shown = content_.mode == CellDisplayMode::requests ? symbol : 'x';
            cell.text = std::string(shape_.cell_width == 1 ? "" : " ") + shown;
        } else if (is_blank(cell.text) && content_.lists_requests) {
            cell.text = symbol != ' ' ? std::string{symbol} : request_weight_text(model_, place);
        } else if (is_blank(cell.text) && symbol != blocked_symbol) {
            cell.text = {symbol};
        }
        return cell;
    }

    Colour colour_of(PeriodIndex period, Colour of_marker, bool holds_cursor_lesson) const {
        // The first rule that applies decides: proposals, exchange marks, a changed cell, the
        // cursor or a selected marker, a shared lesson, and last the marker's colour. With a
        // planning view the cursor's own cell is not coloured here.
        const PeriodMarks marks =
            content_.planning ? content_.planning->period_marks(period) : PeriodMarks{};
        if (shows_proposals())
            return marks.in_proposal ? Colour::accent : Colour::normal;
        if (marks.exchange_origin || marks.exchange_partner)
            return marks.exchange_origin ? Colour::selected : Colour::accent;

        const bool at_cursor = content_.planning == nullptr && period == content_.cursor.period;
        // The element must have a grid, as the result is used without a test.
        const engine::GridElement& element = *model_.grid_element(content_.cursor.element);
        // A changed cell already has the colour that otherwise marks the cursor, so at the cursor
        // it takes the other one.
        if (element.cell(period).has(engine::CellFlag::changed))
            return at_cursor ? Colour::accent : Colour::selected;
        if (at_cursor || of_marker == Colour::selected)
            return Colour::selected;
        return holds_cursor_lesson ? Colour::accent : of_marker;
    }

    Workbench& workbench_;
    engine::Model& model_;
    const WeekGridShape& shape_;
    const WeekGridContent& content_;
    // Must stay the last member: its initial value comes from `lessons_at`, which reads `model_`
    // and `content_`.
    std::vector<CellLesson> cursor_lessons_;
};

}  // namespace

void week_grid_draw(Workbench& workbench, const WeekGridShape& shape,
                    const WeekGridContent& content) {
    frame_draw(workbench, shape);
    // Without an element the window keeps its empty frame and labels, and `colour_of` is never
    // reached.
    if (!content.cursor.element)
        return;
    const CellPainter painter(workbench, shape, content);
    for (const engine::PeriodEntry& period : workbench.model().periods)
        if (shape.shows(period))
            painter.cell_draw(period);
    // The borders go over the plain joints that `frame_draw` has set, for the rows shown.
    for (int row = 0; row < shape.rows; ++row)
        painter.borders_draw(shape.first_period + row);
}

// Writes over the labels only, without drawing the cells. The next `week_grid_draw` puts them back
// to the normal colour.
void week_grid_labels_mark(Workbench& workbench, const WeekGridShape& shape, PeriodIndex period) {
    const engine::PeriodEntry& entry = workbench.model().periods[period];
    day_label_draw(workbench.console(), shape, entry, Colour::selected);
    row_label_draw(workbench, shape, entry.number_in_day, Colour::selected);
}

}  // namespace kadro::timetable_screens
