#include "records/week/week_records.h"

#include <algorithm>

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "records/header/week_grid.h"
#include "records/table/record_table.h"

namespace kadro::records {
namespace {

DataRecord day_record(const WeekGrid& week, int day) {
    DataRecord record("C" + std::to_string(day));
    const auto put = [&](Field field, int period) {
        record.set(field, number_left_format(day <= week.days ? period : 0, field.width));
    };
    const auto bound = [&](Bound which, DayPart part) {
        return week.day_part_period(which, part, day);
    };
    put(week_day::first_morning_period, bound(Bound::first, DayPart::morning));
    put(week_day::last_morning_period, bound(Bound::last, DayPart::morning));
    put(week_day::first_afternoon_period, bound(Bound::first, DayPart::afternoon));
    put(week_day::last_afternoon_period, bound(Bound::last, DayPart::afternoon));

    int breaks = 0;
    for (int period = 1; period <= week.periods && breaks < week_day::break_count; ++period)
        if (week.at(day, period).break_after)
            put(week_day::break_after(breaks++), period);
    while (breaks < week_day::break_count)
        put(week_day::break_after(breaks++), 0);
    return record;
}

}  // namespace

void week_grid_record_build(RecordTable& data, WeekGrid& week) {
    int last_period = 0;
    for (int day = 1; day <= max_week_days; ++day) {
        const DataRecord record = day_record(week, day);
        data.TABAUS(record, week_day::position(day));
        last_period = std::max({last_period, record.number(week_day::last_morning_period),
                                record.number(week_day::last_afternoon_period)});
    }
    if (last_period > 0 && last_period < week.periods) {
        week.periods = last_period;
        data.field_write(week_settings::position, week_settings::periods_per_day,
                         number_left_format(last_period, week_settings::periods_per_day.width));
    }
}

}  // namespace kadro::records
