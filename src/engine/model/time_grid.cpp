/*
 * Builds the week's periods as one flat list in week order, from the week settings and one record
 * per weekday. `GridBuilder` appends each day's morning and afternoon, filling in what a half-day
 * knows, and then goes over the day again for what depends on its full extent. Totals for the
 * whole week follow last, because single days may raise them. Neighbours are stored as indices
 * into the list and as bit masks.
 */
#include "engine/model/time_grid.h"

#include <algorithm>

#include "data_format/text.h"
#include "engine/storage/record_store.h"

namespace kadro::engine {
namespace {

/// The bit of a day, counted cyclically over a week of `days` days.
DayMask day_bit(int day_index, int days) {
    // Day 0 has the highest bit, 0x80. Two weeks are added because `%` keeps the sign and callers
    // go down to index -2: in a one-day week, -2 + 2 gives 0, where adding one week would leave a
    // negative shift. `days` must not be 0.
    return static_cast<DayMask>(0x80U >> ((day_index + 2 * days) % days));
}

/// The bit of a period, counted cyclically over the longest possible day.
PeriodMask period_bit(int number_in_day) {
    // Earlier periods have higher bits: period 1 has bit `max_day_periods - 1`, the longest day's
    // last period bit 0. Number 0 wraps to bit 0 as well, so it stands for the period before the
    // first.
    return PeriodMask{1} << ((2 * max_day_periods - number_in_day) % max_day_periods);
}

bool break_follows(const DataRecord& day_record, int number_in_day) {
    for (int mark = 0; mark < week_day::break_count; ++mark)
        if (day_record.number(week_day::break_after(mark)) == number_in_day)
            return true;
    return false;
}

class GridBuilder {
public:
    // The shift turns a period's number into its label: if the first period is called 0, the shift
    // is -1 and period 1 is labelled 0. A blank field leaves the numbers as they are.
    explicit GridBuilder(const DataRecord& week)
        : label_shift_(week.is_blank(week_settings::first_period_number)
                           ? 0
                           : week.number(week_settings::first_period_number) - 1) {
        grid_.days_per_week = std::min(week.number(week_settings::days), max_week_days);
        grid_.periods_per_day =
            std::min(week.number(week_settings::periods_per_day), max_day_periods);
        grid_.afternoon_periods = week.number(week_settings::afternoon_periods);
    }

    // Can be called only on an rvalue, since it moves the finished grid out of the builder.
    TimeGrid build(const RecordStore& store) && {
        for (int weekday = 1; weekday <= grid_.days_per_week; ++weekday)
            add_day(weekday, store.header(week_day::position(weekday)));
        if (!grid_.periods.empty())
            grid_.periods.back().last_of_week = true;
        // Must follow the loop, which can raise both operands. With 6 periods and 2 afternoon ones
        // stated, a day reaching period 8 with 3 in the afternoon makes it 8 - 3 = 5.
        grid_.morning_periods = std::max(grid_.periods_per_day - grid_.afternoon_periods, 0);
        return std::move(grid_);
    }

private:
    void add_day(int weekday, const DataRecord& record) {
        const PeriodIndex first = grid_.size();
        last_number_ = 0;
        const auto [morning, afternoon] = day_halves_read(record);
        add_half_day(record, morning, true);
        const PeriodIndex first_of_afternoon = grid_.size();
        add_half_day(record, afternoon, false);
        const PeriodIndex last = grid_.size() - 1;
        // A day without periods gets no entry in `days`, so `day_index` can lag behind the
        // weekday: if weekday 2 is empty, weekday 3 has index 1.
        if (last < first)
            return;

        const int day_index = static_cast<int>(grid_.days.size());
        const int days = grid_.days_per_week;
        for (PeriodIndex period = first; period <= last; ++period) {
            PeriodEntry& entry = grid_[period];
            entry.day = weekday;
            entry.day_index = day_index;
            entry.first_of_day = period == first;
            entry.last_of_day = period == last;
            entry.day_first = first;
            entry.day_last = last;
            entry.day_bit = day_bit(day_index, days);
            // The week is a ring here: with five days, day 0 borders on day 1 and day 4, giving
            // 0x40 | 0x08 = 0x48.
            entry.adjacent_days = day_bit(day_index - 1, days) | day_bit(day_index + 1, days);
            entry.days_two_away = day_bit(day_index - 2, days) | day_bit(day_index + 2, days);
        }
        grid_.days.push_back({weekday, first, last});
        grid_.afternoon_periods = std::max(grid_.afternoon_periods, last + 1 - first_of_afternoon);
        // Compares the highest period number, not the count of periods, so a day that starts late
        // still needs the full height.
        grid_.periods_per_day = std::max(grid_.periods_per_day, last_number_);
    }

    void add_half_day(const DataRecord& record, HalfDay half, bool morning) {
        if (half.empty())
            return;
        const auto [first, last] = half;

        // Counts through the whole week and skips empty halves.
        ++half_days_;
        const PeriodIndex first_index = grid_.size();
        for (int number = first; number <= last; ++number) {
            PeriodEntry& entry = grid_.periods.emplace_back();
            entry.index = grid_.size() - 1;
            entry.half_day = half_days_;
            entry.number_in_day = number;
            entry.morning = morning;
            entry.first_of_half_day = number == first;
            entry.last_of_half_day = number == last;
            // Joining stops at a break and at the edge of the half-day, whereas `previous` and
            // `next` below stop only at the edge. With a break after period 2, periods 2 and 3 are
            // linked but not joined.
            entry.joins_previous = number != first && !break_follows(record, number - 1);
            entry.joins_next = number != last && !break_follows(record, number);
            entry.previous = number == first ? no_period : entry.index - 1;
            entry.next = number == last ? no_period : entry.index + 1;
            entry.half_day_first = first_index;
            // Computed ahead, before the later periods exist: numbers 3 to 6 starting at index 10
            // end at 10 + 6 - 3 = 13.
            entry.half_day_last = first_index + last - first;
            entry.period_bit = period_bit(number);
            entry.previous_period_bit = period_bit(number - 1);
            entry.next_period_bit = period_bit(number + 1);
            entry.period_label = decimal_format(number + label_shift_, 2);
        }
        if (grid_.size() > 1)
            grid_[grid_.size() - 2].last_but_one_of_half_day = true;
        // The afternoon, added second, overwrites the morning's value; an empty afternoon returns
        // early and leaves it.
        last_number_ = last;
    }

    TimeGrid grid_;
    int label_shift_;
    int half_days_ = 0;
    int last_number_ = 0;  ///< the last period of the day being built, so far
};

}  // namespace

PeriodIndex TimeGrid::find(int day, int number_in_day) const {
    // Searches by weekday because empty days are missing from `days`; such a day, like an unknown
    // number, gives `no_period`.
    const auto found = std::ranges::find(days, day, &GridDay::weekday);
    if (found != days.end())
        for (const PeriodEntry& entry : day_of(found->first))
            if (entry.number_in_day == number_in_day)
                return entry.index;
    return no_period;
}

TimeGrid time_grid_build(const RecordStore& store) {
    return GridBuilder(store.header(week_settings::code)).build(store);
}

}  // namespace kadro::engine
