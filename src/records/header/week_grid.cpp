/*
 * Turns the week settings and the day records into a grid that tells for each period whether it is
 * morning, afternoon or neither, and whether a break follows. week_grid_load fixes the size first,
 * then fills day by day; the counting methods work on the finished grid. Days and periods count
 * from 1, the arrays beneath from 0.
 */
#include "records/header/week_grid.h"

#include "data_format/header_records.h"
#include "records/table/record_table.h"

#include <algorithm>

namespace kadro::records {
namespace {

// With morning 1 to 5 and afternoon 7 to 8, period 6 keeps the part none. Where the ranges
// overlap, morning wins.
void day_load(WeekGrid& grid, int day, const DataRecord& record) {
    const auto within = [&](int period, Field first, Field last) {
        return period >= record.number(first) && period <= record.number(last);
    };
    for (int period = 1; period <= grid.periods; ++period) {
        WeekCell& cell = grid.cell(day, period);
        if (within(period, week_day::first_morning_period, week_day::last_morning_period))
            cell.part = DayPart::morning;
        else if (within(period, week_day::first_afternoon_period, week_day::last_afternoon_period))
            cell.part = DayPart::afternoon;
        // One matching field is enough, and a later one cannot undo it. A field that reads 0
        // matches no period.
        for (int index = 0; index < week_day::break_count; ++index)
            cell.break_after |= record.number(week_day::break_after(index)) == period;
    }
}

}  // namespace

WeekCell& WeekGrid::cell(int day, int period) {
    return cells_.at(static_cast<std::size_t>(day - 1)).at(static_cast<std::size_t>(period - 1));
}

// Outside the grid the answer is an empty cell, whereas cell() throws outside the arrays.
WeekCell WeekGrid::at(int day, int period) const {
    if (day < 1 || day > std::min(days, max_week_days) || period < 1 ||
        period > std::min(periods, max_day_periods))
        return {};
    return cells_[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(period - 1)];
}

int WeekGrid::part_count(int day, DayPart wanted) const {
    int count = 0;
    for (int period = 1; period <= periods; ++period)
        count += part(day, period) == wanted ? 1 : 0;
    return count;
}

int WeekGrid::day_part_period(Bound bound, DayPart wanted, int day) const {
    // A day without any part counts as all morning: its first morning period is 1, and asking for
    // its afternoon gives 0, the sign for not found.
    const bool day_empty = part_count(day, DayPart::none) == periods;
    int found = 0;
    for (int period = 1; period <= periods; ++period) {
        if ((day_empty ? DayPart::morning : part(day, period)) != wanted)
            continue;
        found = period;
        if (bound == Bound::first)
            break;
    }
    return found;
}

// Of 8 periods with 2 in the afternoon, 7 and 8 become afternoon. Breaks are left as they are.
void WeekGrid::day_divide(int day, int afternoon_periods) {
    for (int period = 1; period <= periods; ++period) {
        cell(day, period).part =
            period > periods - afternoon_periods ? DayPart::afternoon : DayPart::morning;
    }
}

int WeekGrid::week_periods_count() const {
    int count = 0;
    for (int day = 1; day <= days; ++day)
        count += periods - part_count(day, DayPart::none);
    return count;
}

int WeekGrid::longest_afternoon() const {
    int longest = 0;
    for (int day = 1; day <= days; ++day)
        longest = std::max(longest, part_count(day, DayPart::afternoon));
    return longest;
}

WeekGrid week_grid_load(const RecordTable& data) {
    const DataRecord& settings = data[week_settings::position];
    WeekGrid grid;
    grid.days = std::min(settings.number(week_settings::days_digit), max_week_days);
    grid.periods = std::min(settings.number(week_settings::periods_per_day), max_day_periods);
    for (int day = 1; day <= grid.days; ++day) {
        const DataRecord& record = data[week_day::position(day)];
        day_load(grid, day, record);
        // Comes after day_load, as it overwrites the parts. Both ends at 0 mean that the day has
        // no division of its own.
        if (record.number(week_day::last_morning_period) == 0 &&
            record.number(week_day::last_afternoon_period) == 0)
            grid.day_divide(day, settings.number(week_settings::afternoon_periods));
    }
    return grid;
}

}  // namespace kadro::records
