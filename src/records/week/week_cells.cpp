/*
 * Draws the week as a grid and lets the user edit it, with two screen columns to a period: its
 * part of the day and the break behind it. Both entry points work on the workspace's WeekGrid, and
 * the grid must be drawn first, since the edit loop writes into that window. A typed character
 * either changes the grid, after which the day's row is drawn again, or is refused by a message
 * number.
 */
#include "records/week/week_cells.h"

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "records/entry/message_line.h"
#include "records/fields/character_input.h"
#include "records/fields/day_part_letter.h"
#include "records/fields/grid_cursor.h"
#include "records/week/messages.h"
#include "records/week/period_digits.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int grid_layout = 202;
constexpr int tens_row = 2;
constexpr int units_row = 3;
constexpr int day_name_column = 4;
/// Left of the first period's cell.
constexpr int column_origin = 16;
// Six periods would need 2 * 6 + 16 = 28 columns and get 32; ten periods get the 36 they need.
constexpr int narrowest_window = 32;
constexpr char break_mark = '*';
constexpr int accepted = 0;

// One period with a part is enough to leave the day alone. As this runs before a row is drawn,
// blanking the last period of a day has the day divided anew at once.
void empty_day_fill(WeekGrid& week, int day) {
    for (int period = 1; period <= week.periods; ++period)
        if (week.part(day, period) != DayPart::none)
            return;
    week.day_divide(day, 0);
}

void week_grid_day_show(Workspace& workspace, int day) {
    Console& console = workspace.console();
    WeekGrid& week = workspace.week_grid();
    empty_day_fill(week, day);
    std::string cells;
    // Adds two characters for each period, so 8 periods give 16 cells.
    for (int period = 1; period <= week.periods; ++period)
        cells += {day_part_letter(console, week.part(day, period)),
                  week.at(day, period).break_after ? break_mark : ' '};
    console.window_text_show(cells, units_row + day, column_origin + 1, Colour::normal,
                             TextFlow::cells);
}

/// The morning reaches back to the start of the day, and the afternoon on to its end.
void half_day_spread(WeekGrid& week, int day, int period, DayPart half) {
    week.cell(day, period).part = half;
    // An afternoon typed in period 3 goes on through 4, 5 and so forth, and turns mornings there
    // into afternoons. Periods without a part stay empty.
    const int direction = half == DayPart::morning ? -1 : 1;
    for (; period >= 1 && period <= week.periods; period += direction)
        if (week.part(day, period) != DayPart::none)
            week.cell(day, period).part = half;
}

/// These two give the message that refuses the character, or `accepted`.
int part_type(Workspace& workspace, int day, int period, char typed) {
    WeekGrid& week = workspace.week_grid();
    if (typed == ' ') {
        // Blanking a period between two of the same half would split that half in two. Between a
        // morning and an afternoon it is allowed, and so it is at the edge of a half.
        const DayPart before = week.part(day, period - 1);
        if (before != DayPart::none && before == week.part(day, period + 1))
            return week_msg::inner_period_deleted;
        week.cell(day, period).part = DayPart::none;
        return accepted;
    }
    const std::optional<DayPart> half = day_part_of_letter(workspace.console(), typed);
    // An empty optional equals neither half, so a character that names no part is refused here and
    // *half can be read below.
    if (half != DayPart::morning && half != DayPart::afternoon)
        return week_msg::wrong_character;

    // A day's record holds each half as one range, so the new period must not leave a hole in it.
    const int first = week.day_part_period(Bound::first, *half, day);
    // Both bounds are taken before half_day_spread changes the day, so they tell where the half
    // lay until now.
    const int last = week.day_part_period(Bound::last, *half, day);
    half_day_spread(week, day, period, *half);
    // With a morning of periods 1 to 3 and a new one typed in period 5, this runs from 1 to 5 and
    // so fills period 4. If the half had no period yet, first is not above 0 and there is no gap
    // to fill.
    for (int between = std::min(first, period); first > 0 && between <= std::max(last, period);
         ++between)
        week.cell(day, between).part = *half;
    return accepted;
}

int break_type(WeekGrid& week, int day, int period, char typed) {
    if (typed != break_mark && typed != ' ')
        return week_msg::wrong_character;
    // The test above leaves two characters: the mark sets the break, the blank removes it.
    week.cell(day, period).break_after = typed == break_mark;
    return accepted;
}

/// Odd columns are periods, even ones the breaks behind them.
GridCursor week_grid_cursor_set(const WeekGrid& week) {
    // Ends on an odd column, so the cursor can't reach a break behind the last period: 8 periods
    // give columns 1 to 15.
    return {.last_column = 2 * week.periods - 1,
            .last_row = week.days,
            .window = week_grid_window,
            .row_origin = units_row,
            .column_origin = column_origin};
}

}  // namespace

void week_grid_draw(Workspace& workspace) {
    Console& console = workspace.console();
    WeekGrid& week = workspace.week_grid();
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        grid_layout, {.slot = week_grid_window,
                      .row = -6,
                      .height = week.days + 2,
                      .width = std::max(2 * week.periods + column_origin, narrowest_window),
                      .title = console.message_line(week_msg::grid_title)});

    for (int period = 1; period <= week.periods; ++period) {
        // Period 1 stands in column 17 and period 2 in column 19, above the odd columns of the
        // cursor.
        const int column = column_origin + 2 * period - 1;
        const SchoolSettings& settings = workspace.settings();
        console.window_text_show(std::string{period_tens_digit(settings, period)}, tens_row, column,
                                 Colour::highlight);
        console.window_text_show(std::string{period_units_digit(settings, period)}, units_row,
                                 column, Colour::highlight);
    }
    for (int day = 1; day <= week.days; ++day) {
        console.window_text_show(weekday_name(console, day), units_row + day, day_name_column);
        // Drawing can change the grid as well, since a day without periods is filled first.
        week_grid_day_show(workspace, day);
    }
}

// Runs until a key leaves the screen or a click remains that the cursor did not use, and returns
// that key to the caller. Accepted changes are in the grid by then, so there is nothing to take
// over.
Key week_grid_edit_loop(Workspace& workspace) {
    Console& console = workspace.console();
    WeekGrid& week = workspace.week_grid();
    const WindowScope scope(console.windows(), week_grid_window);
    GridCursor cursor = week_grid_cursor_set(week);
    for (;;) {
        const bool on_period = cursor.column % 2 == 1;
        // Columns 1 and 2 both give period 1, as its part and the break behind it; column 3 gives
        // period 2.
        const int period = (cursor.column + 1) / 2;
        console.field_help_line_show(on_period ? week_msg::part_hint : week_msg::break_hint,
                                     on_period ? week_msg::part_help : week_msg::break_help);
        const auto [key, typed] =
            character_input(console, units_row + cursor.row, column_origin + cursor.column);
        // Clears the previous refusal before the new character is judged, so a message stays until
        // the next input.
        message_line_clear(console);
        if (typed) {
            const int refusal = on_period ? part_type(workspace, cursor.row, period, *typed)
                                          : break_type(week, cursor.row, period, *typed);
            if (refusal != accepted) {
                field_message_show(console, refusal);
                // Skips the cursor's move, so the user stays on the cell that was refused.
                continue;
            }
            // The whole row is drawn, because one typed part can change several periods of the
            // day.
            week_grid_day_show(workspace, cursor.row);
        }
        const Key rest = cursor.grid_cursor_move(key, console.click());
        if (leaves_screen(rest) || rest == Key::click)
            return rest;
    }
}

}  // namespace kadro::records
