// The inside of one timetable window: a column for each day, a row for each period.
#pragma once

#include "timetable_screens/window/cell_marker.h"

namespace kadro::timetable_screens {

/// Rows and columns are those of the window, whose frame the rules of the grid join.
struct WeekGridShape {
    int days = 0;
    int cell_width = 1;
    int first_period = 1;  ///< number in the day of the first row
    int rows = 1;

    int inner_width() const { return 2 + days * (cell_width + 1); }
    int inner_height() const { return 2 + rows; }
    bool shows(const engine::PeriodEntry& period) const {
        return period.number_in_day >= first_period && period.number_in_day < first_period + rows;
    }
    int row_of(int number_in_day) const { return 4 + number_in_day - first_period; }
    int column_of(int day_index) const { return 5 + day_index * (cell_width + 1); }
};

struct WeekGridContent {
    CellPlace cursor;  ///< its element is the one shown; its period may be `no_period`
    CellDisplayMode mode = CellDisplayMode::subjects;
    int coupling_index = 1;
    bool lists_requests = false;
    const PlanningView* planning = nullptr;
};

/// Draws labels, rules and cells into the current window.
void week_grid_draw(Workbench& workbench, const WeekGridShape& shape,
                    const WeekGridContent& content);

/// Lets the labels of a period's day and row stand out, until the grid is drawn again.
void week_grid_labels_mark(Workbench& workbench, const WeekGridShape& shape,
                           engine::PeriodIndex period);

}  // namespace kadro::timetable_screens
