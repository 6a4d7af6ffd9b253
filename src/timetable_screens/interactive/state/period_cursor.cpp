/*
 * Turns keys, screen columns and layout changes into a cursor period and a window of visible
 * periods over the week. Keys that jump by days are handled first, and the rest go on to the arrow
 * keys. view_set shifts the window without looking at the cursor, period_set enters the period
 * cells and pulls the window along, and area_set leaves them for the kind or name column. Code
 * that calls view_set must therefore bring the cursor back into sight itself.
 */
#include "timetable_screens/interactive/state/period_cursor.h"

#include <algorithm>

namespace kadro::timetable_screens {

using engine::PeriodIndex;

namespace {

constexpr int forwards = 1;
constexpr int backwards = -1;

/// Ctrl with the plus key, or with any letter that has no meaning of its own.
constexpr bool is_next_day_key(Key key) {
    // Relies on the numeric order of Key. The range is wide, so key_handle tests the keys with a
    // meaning of their own first.
    return key > control_key('B') && key < Key::page_down;
}

}  // namespace

int visible_columns_compute(int line_width, int cell_width, int periods_per_day) {
    constexpr int margins = 14;  // kind and name, and room to type into the last cell
    int columns = (line_width - margins + cell_width) / cell_width;
    if (cell_width == 1) {
        // Each day separator takes a column of its own.
        --columns;
        // One column in each periods_per_day + 1 goes to a separator: a line of 80 with ten
        // periods a day has 66 left here, gives up 66 / 11 = 6 and shows 60 cells.
        columns -= columns / (periods_per_day + 1);
    }
    return std::max(columns, 1);
}

void PeriodCursor::layout_set(int cell_width, int columns) {
    cell_width_ = cell_width;
    columns_ = columns;
    // Also puts the cursor into the period cells, even when it stood in the name column.
    day_show(period_);
}

PeriodIndex PeriodCursor::last_visible() const {
    return std::min(first_visible_ + columns_ - 1, last_period());
}

bool PeriodCursor::is_visible(PeriodIndex period) const {
    return period >= first_visible_ && period <= last_visible();
}

int PeriodCursor::cell_column(PeriodIndex period) const {
    const int separators =
        cell_width_ == 1 ? week_[period].day_index - week_[first_visible_].day_index : 0;
    // With ten periods a day and the view at 0, period 12 stands at 9 + 12 + 1 = 22 in cells of
    // width 1, and at 9 + 48 = 57 in cells of width 4.
    return first_cell_column + (period - first_visible_) * cell_width_ + separators;
}

int PeriodCursor::screen_column() const {
    if (on_period())
        return cell_column(period_);
    return area_ == Area::kind ? kind_column : name_column;
}

void PeriodCursor::period_set(PeriodIndex period) {
    area_ = Area::periods;
    period_ = std::clamp(period, 0, last_period());
    // With 10 columns and the view at 0, going to period 12 moves the view to 3; going to period 7
    // leaves it alone.
    first_visible_ = std::clamp(first_visible_, period_ - columns_ + 1, period_);
}

void PeriodCursor::day_show(PeriodIndex period) {
    view_restore(week_[period].day_first, period);
}

void PeriodCursor::view_restore(PeriodIndex first, PeriodIndex period) {
    // The view comes first, so that period_set can still shift it when the period lies outside.
    view_set(first);
    period_set(period);
}

void PeriodCursor::centre() {
    view_set(period_ - columns_ / 2);
    periods_enter();
}

void PeriodCursor::screen_column_set(int column) {
    if (column < first_cell_column - 1)
        return area_set(column < name_column ? Area::kind : Area::name);
    PeriodIndex period = first_visible_;
    // Stops at the last cell that begins at or before the column, so a day separator counts as
    // part of the cell before it.
    while (period < last_visible() && cell_column(period + 1) <= column)
        ++period;
    period_set(period);
}

bool PeriodCursor::key_handle(Key key) {
    if (key == Key::enter)
        key = on_period() && period_ == last_visible() ? Key::control_right : Key::right;
    // With the week's end already in sight, the key moves the cursor on day by day instead.
    if (key == Key::control_end && last_visible() == last_period())
        key = Key::control_right;

    if (key == control_key('A'))
        day_edge_seek(backwards);
    else if (key == control_key('B'))
        day_edge_seek(forwards);
    else if (key == control_key('Z'))
        centre();
    else if (key == Key::control_minus)
        same_period_seek(backwards);
    else if (is_next_day_key(key))
        same_period_seek(forwards);
    else
        return arrow_handle(key);
    return true;
}

bool PeriodCursor::arrow_handle(Key key) {
    switch (key) {
    case Key::right:
        if (area_ == Area::kind)
            area_set(Area::name);
        else
            period_set(on_period() ? period_ + 1 : period_);
        break;
    case Key::left: left(); break;
    case Key::end: period_set(last_visible()); break;
    case Key::home: area_set(Area::kind); break;
    case Key::control_right: page(forwards); break;
    case Key::control_left: page(backwards); break;
    case Key::control_home: period_set(0); break;
    case Key::control_end:
        // view_set cuts this back to the last full line: of 50 periods in 20 columns, the view and
        // the cursor go to 30.
        view_set(last_period());
        period_set(first_visible_);
        break;
    default: return false;
    }
    return true;
}

/// The week's last periods always fill the line.
void PeriodCursor::view_set(PeriodIndex first) {
    // Zero wins when the week is shorter than the line.
    first_visible_ = std::max(std::min(first, week_.size() - columns_), 0);
}

void PeriodCursor::area_set(Area area) {
    area_ = area;
    period_ = first_visible_;
}

void PeriodCursor::left() {
    // Left in the kind column scrolls the week back by one period; area_set below then takes
    // period_ along.
    if (area_ == Area::kind)
        view_set(first_visible_ - 1);
    if (period_ > first_visible_ && on_period())
        --period_;
    else
        area_set(on_period() ? Area::name : Area::kind);
}

/// Scrolls to the beginning of a day; where the week's end is in sight, only the cursor goes there.
void PeriodCursor::page(int direction) {
    const auto next_stop = [&](PeriodIndex from) {
        PeriodIndex stop = from;
        do
            stop = std::clamp(stop + direction, 0, last_period());
        while (!week_[stop].first_of_day && stop != last_period());
        // At most one line's width, so that no period is skipped when a day is longer than the
        // line: with 8 columns and days of 12, paging from 0 stops at 8, then at 12.
        return std::clamp(stop, from - columns_, from + columns_);
    };
    const PeriodIndex first_before = first_visible_;
    view_set(next_stop(first_before));
    // The cursor moves as far as the view and so stays on the same visible cell.
    if (first_visible_ != first_before)
        period_ += first_visible_ - first_before;
    else
        period_set(std::clamp(next_stop(period_), first_visible_, last_visible()));
}

void PeriodCursor::day_edge_seek(int direction) {
    // Starting from the neighbour lets a repeated key go on: with days of ten, forwards leads from
    // 4 to 9 and then to 19.
    const PeriodIndex neighbour = period_ + direction;
    if (neighbour >= 0 && neighbour <= last_period())
        period_set(direction == forwards ? week_[neighbour].day_last : week_[neighbour].day_first);
}

void PeriodCursor::same_period_seek(int direction) {
    // Days without a period of this number are passed over; if none has one, the cursor stays.
    for (PeriodIndex at = period_ + direction; at >= 0 && at <= last_period(); at += direction)
        if (week_[at].number_in_day == week_[period_].number_in_day)
            return period_set(at);
}

}  // namespace kadro::timetable_screens
