/*
 * Each class-subject item keeps a spread of where its lessons stand: by day, by number in the day,
 * and how many days hold a double period. Adding and removing a lesson update these counts and
 * then judge the day's double again. The test for unwanted doubles plays a move through on a copy
 * of the spread, whereas the cell marks are taken from the stored spread, which must be up to date
 * by then.
 */
#include "engine/grid/class_subjects.h"

#include <algorithm>

namespace kadro::engine {
namespace {

ItemSpread::Day& day_of(ItemSpread& spread, const PeriodEntry& period) {
    return spread.by_day[static_cast<std::size_t>(period.day_index)];
}

// Numbers beyond the maximum share the last counter, which keeps the index inside the array.
std::uint8_t& count_at_number(ItemSpread& spread, const PeriodEntry& period) {
    const int number = std::min(period.number_in_day, ItemSpread::max_periods_per_day);
    return spread.by_number[static_cast<std::size_t>(number)];
}

// Exactly two lessons must fill two adjoining periods of the same half-day. Two lessons at one
// period give a count of 2 but a single bit, so they are no double.
bool forms_double(const ItemSpread::Day& day, std::span<const PeriodEntry> periods,
                  bool spans_breaks) {
    return day.count == 2 &&
           std::any_of(periods.begin(), periods.end(), [&](const PeriodEntry& period) {
               return !period.last_of_half_day && (period.joins_next || spans_breaks) &&
                      day.periods == (period.period_bit | period.next_period_bit);
           });
}

void double_period_test(ItemSpread& spread, const TimeGrid& grid, PeriodIndex period,
                        bool spans_breaks) {
    ItemSpread::Day& day = day_of(spread, grid[period]);
    // Taking the old verdict out and putting the new one in keeps the total equal to the number of
    // days with a double, whether or not the verdict changed.
    spread.doubles -= day.is_double;
    day.is_double = forms_double(day, grid.day_of(period), spans_breaks);
    spread.doubles += day.is_double;
}

}  // namespace

void item_spread_add(ItemSpread& spread, const TimeGrid& grid, PeriodIndex period,
                     bool spans_breaks) {
    const PeriodEntry& entry = grid[period];
    spread.afternoon_periods += entry.afternoon();
    ++count_at_number(spread, entry);
    spread.week_periods |= entry.period_bit;

    ItemSpread::Day& day = day_of(spread, entry);
    day.periods |= entry.period_bit;
    ++day.count;
    spread.day_set |= entry.day_bit;
    // The test reads the day's count and period bits, so it has to follow both updates.
    double_period_test(spread, grid, period, spans_breaks);
}

void item_spread_remove(ItemSpread& spread, const TimeGrid& grid, PeriodIndex period,
                        bool spans_breaks) {
    const PeriodEntry& entry = grid[period];
    spread.afternoon_periods -= entry.afternoon();
    // The week's bit goes only when the last lesson counted at this number is gone, since another
    // day may still use it. A count already at zero is not lowered.
    if (std::uint8_t& count = count_at_number(spread, entry); count > 0 && --count == 0)
        spread.week_periods &= ~entry.period_bit;

    ItemSpread::Day& day = day_of(spread, entry);
    day.periods &= ~entry.period_bit;
    if (day.count > 0 && --day.count == 0)
        spread.day_set &= static_cast<DayMask>(~entry.day_bit);
    double_period_test(spread, grid, period, spans_breaks);
}

void class_subject_items_update(Model& model, const LessonRecord& lesson, PeriodIndex period,
                                ItemChange change) {
    const auto update = change == ItemChange::add ? item_spread_add : item_spread_remove;
    for (const ClassSubjectItemId id : lesson.items) {
        ClassSubjectItem& item = model[id];
        update(item.spread, model.periods, period, item.has(ItemFlag::spans_breaks));
    }
}

bool unwanted_double_find(const Model& model, const LessonRecord& lesson, PeriodIndex period,
                          PeriodIndex from, const LessonRecord* partner) {
    // With one double allowed and one on Monday, a lesson that makes another on Tuesday gives 2
    // and is refused. If it leaves the Monday double to do so, that one is taken out first and the
    // total stays at 1.
    const PeriodEntry& entry = model.periods[period];
    for (const ClassSubjectItemId id : lesson.items) {
        const ClassSubjectItem& item = model[id];
        if (item.repeats_in_a_day())
            continue;
        const bool spans = item.has(ItemFlag::spans_breaks);
        ItemSpread after = item.spread;
        if (from != no_period)
            item_spread_remove(after, model.periods, from, spans);
        // In a swap, a partner with the same item gives up the target period and takes the old
        // one, so both changes go into the copy before the lesson is added.
        if (partner && std::ranges::count(partner->items, id) > 0) {
            item_spread_remove(after, model.periods, period, spans);
            if (from != no_period)
                item_spread_add(after, model.periods, from, spans);
        }
        // The item still stands at this period through another lesson, so this one cannot bring a
        // new adjoining pair.
        if ((after.day_of(entry).periods & entry.period_bit) != 0)
            continue;
        item_spread_add(after, model.periods, period, spans);
        // Only a double that is new on this day counts; an excess that was there before does not
        // block the move.
        if (after.day_of(entry).is_double && !item.spread.day_of(entry).is_double &&
            after.doubles > item.max_doubles)
            return true;
    }
    return false;
}

void class_subject_marks_refresh(Model& model, const LessonRecord& lesson, PeriodIndex period,
                                 DoubleMarks marks) {
    for (const ClassSubjectItemId id : lesson.items) {
        const ClassSubjectItem& item = model[id];
        const ItemSpread::Day& day = item.spread.day_of(model.periods[period]);
        // Items without a class have no class cells to mark, and a day without lessons of the item
        // has none to visit.
        if (!item.school_class || day.periods == 0)
            continue;
        std::uint8_t mark = class_mark::double_first;
        for (const PeriodEntry& entry : model.periods.day_of(period)) {
            if ((day.periods & entry.period_bit) == 0)
                continue;
            TimetableCell& cell = model[item.school_class].cell(entry.index);
            // The first occupied period of the day takes the mark for the first half, and the
            // exchange leaves the second mark for the next one.
            if (marks == DoubleMarks::set && day.is_double)
                cell.marks |= std::exchange(mark, class_mark::double_second);
            else
                cell.marks &= static_cast<std::uint8_t>(~class_mark::in_double);
        }
    }
}

}  // namespace kadro::engine
