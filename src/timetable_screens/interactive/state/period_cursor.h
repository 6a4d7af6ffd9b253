// The cursor's place along a planning line, and the periods that the lines show.
#pragma once

#include "engine/model/time_grid.h"
#include "framework/input/key.h"

namespace kadro::timetable_screens {

/// How many period cells fit into a line of that many screen columns; at least one.
int visible_columns_compute(int line_width, int cell_width, int periods_per_day);

/// The cursor's period is always visible. In the kind and name columns it is the first visible one.
class PeriodCursor {
public:
    enum class Area { kind, name, periods };

    static constexpr int kind_column = 1;
    static constexpr int name_column = 3;
    static constexpr int first_cell_column = 9;

    explicit PeriodCursor(const engine::TimeGrid& week) : week_(week) {}

    /// `columns` period cells fit into a line.
    void layout_set(int cell_width, int columns);

    Area area() const { return area_; }
    bool on_period() const { return area_ == Area::periods; }
    engine::PeriodIndex period() const { return period_; }
    engine::PeriodIndex first_visible() const { return first_visible_; }
    engine::PeriodIndex last_visible() const;
    bool is_visible(engine::PeriodIndex period) const;
    int cell_width() const { return cell_width_; }
    /// Wider cells give one position to the day separator.
    int text_width() const { return cell_width_ > 1 ? cell_width_ - 1 : 1; }

    /// The screen column of a visible period's cell.
    int cell_column(engine::PeriodIndex period) const;
    /// The screen column of the cursor.
    int screen_column() const;

    /// Goes to a period, and scrolls as little as needed.
    void period_set(engine::PeriodIndex period);
    /// Goes to a period, and shows the week from the beginning of its day.
    void day_show(engine::PeriodIndex period);
    /// Goes to a period, and shows the week from `first` on if that keeps it in sight.
    void view_restore(engine::PeriodIndex first, engine::PeriodIndex period);
    /// Brings the cursor's period into the middle of the visible ones.
    void centre();
    /// From the kind or name column to the first visible period.
    void periods_enter() { area_ = Area::periods; }
    /// Goes to what a screen column shows.
    void screen_column_set(int column);

    /// Acts on a key that moves along the line; false for any other.
    bool key_handle(Key key);

private:
    engine::PeriodIndex last_period() const { return week_.size() - 1; }
    void view_set(engine::PeriodIndex first);
    void area_set(Area area);
    void left();
    bool arrow_handle(Key key);
    void page(int direction);
    void day_edge_seek(int direction);
    void same_period_seek(int direction);

    const engine::TimeGrid& week_;
    int cell_width_ = 1;
    int columns_ = 1;
    Area area_ = Area::name;
    engine::PeriodIndex period_ = 0;
    engine::PeriodIndex first_visible_ = 0;
};

}  // namespace kadro::timetable_screens
