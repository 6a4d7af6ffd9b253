// The day sets in use, numbered so that a record can name its validity period in one byte.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/calendar/school_calendar.h"

namespace kadro {

/// A calendar and the day sets made from it. Sets with the same days share one number; number 0
/// is the whole school year, and the only one in a calendar without dates.
class DaySetTable {
public:
    /// `full_notice` is called once, when the table outgrows its nominal size (message 114).
    explicit DaySetTable(SchoolCalendar calendar = {}, std::function<void()> full_notice = {});

    const SchoolCalendar& calendar() const { return calendar_; }

    /// The set of that number; the whole year for a number that is not in use.
    const DaySet& day_set_load(int number) const;

    /// The number of the set, 0 to 255. Once all are taken, 255 holds the latest set.
    int day_set_intern(const DaySet& set);

    /// The numbers of `teaching_days_setup`, `teaching_days_between` and the intersection.
    int day_set_from_records(std::span<const DataRecord> entity);
    int day_set_from_dates(std::string_view from, std::string_view to);
    int day_set_intersect(int first, int second);

    bool day_set_contains(int day, int number) const;

private:
    std::size_t nominal_size() const;

    SchoolCalendar calendar_;
    std::function<void()> full_notice_;
    std::vector<DaySet> sets_;
};

}  // namespace kadro
