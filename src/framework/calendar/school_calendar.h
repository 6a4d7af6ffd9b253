// The school year of a data file: its days numbered from 1, with weeks, week types and holidays.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "framework/calendar/date.h"
#include "framework/calendar/day_set.h"

namespace kadro {

/// The day number that stands for "no day".
inline constexpr int no_school_day = -99;

struct Holiday {
    int first_day = 0;
    int last_day = 0;
    std::string key;
    char kind = ' ';  ///< 'A' to 'H': the week type with which teaching resumes
};

/// What the calendar knows of one day.
struct SchoolDay {
    int number = no_school_day;
    std::optional<Date> date;   ///< none for `no_school_day` and in a calendar without dates
    int weekday = 0;            ///< 1 = Monday ... 7 = Sunday
    int week = 0;               ///< the week of the civil year
    int week_type = 0;          ///< 1 = A ... 8 = H; 0 without week types
    int holiday = 0;            ///< counted from 1 in `SchoolCalendar::holidays`; 0 = none
    bool free_weekday = false;  ///< its weekday has no lessons
    bool before_year = false;
    bool after_year = false;

    /// Lessons take place on it.
    bool is_teaching_day() const {
        return number != no_school_day && holiday == 0 && !free_weekday && !before_year &&
               !after_year;
    }
    char week_type_letter() const {
        return week_type == 0 ? ' ' : static_cast<char>('A' + week_type - 1);
    }
};

/// A value that needs no screen. Without the dates of a school year it is "not dated" and has one
/// day per week type: day n then stands for all weeks of type n.
class SchoolCalendar {
public:
    /// Not dated and without week types.
    SchoolCalendar();

    /// From the records of a data file: B3, C9 and every holiday (I0 with its I1).
    explicit SchoolCalendar(std::span<const DataRecord> records);

    bool dated() const { return first_date_.has_value(); }
    bool has_week_types() const { return has_week_types_; }
    int week_type_count() const { return week_type_count_; }  ///< 1 without week types
    int days_per_week() const { return days_per_week_; }

    /// The number of the last day of the school year.
    int day_count() const { return static_cast<int>(days_.size()); }
    int teaching_day_count() const { return teaching_day_count_; }
    int first_weekday() const { return days_.front().weekday; }
    const std::vector<Holiday>& holidays() const { return holidays_; }

    /// The begin and end given do not make a school year; the user should be told (message 111).
    bool dates_wrong() const { return dates_wrong_; }

    /// The day number of "mmdd", or `no_school_day` when that is no date or the calendar is not
    /// dated. The ten days before the year count backwards from 0; earlier ones give 1.
    int date_to_school_day(std::string_view mmdd) const;

    /// Any day, also outside the year. Without dates the number is clamped to the week types.
    SchoolDay school_day(int number) const;

    /// The teaching days from `first_day` to `last_day` in the selected week types. The range may
    /// reach beyond the year and is kept as given.
    DaySet teaching_days_mark(int first_day, int last_day,
                              WeekTypeMask week_types = all_week_types) const;
    DaySet whole_year() const { return teaching_days_mark(1, day_count()); }

    /// The teaching days between two "mmdd" dates; a blank one is the year's begin or end.
    DaySet teaching_days_between(std::string_view from, std::string_view to) const;

    /// The days of a lesson group: the week pattern and validity of its G1, less the days of its
    /// G5 records. `entity` begins with the group's G0 and is read up to the next head record.
    /// (Days were taken out when the result differs from `teaching_days_mark` of its own range.)
    DaySet teaching_days_setup(std::span<const DataRecord> entity) const;

    /// The day is one of the set's teaching days; always true when the calendar is not dated.
    bool day_set_contains(const DaySet& set, int day) const;

    /// The set holds a teaching day on that weekday.
    bool weekday_teaching_check(const DaySet& set, int weekday) const;

private:
    struct Day {
        int weekday = monday;
        int week_type = 0;
        int holiday = 0;
        int bit = -1;  ///< its place in `DayBits`; -1 when nothing is taught on it
    };

    /// Returns the number of days of the year.
    int calendar_setup(std::span<const DataRecord> records);
    void holidays_load(std::span<const DataRecord> records);
    void holiday_add(const DataRecord& head, const DataRecord& dates);
    void calendar_days_build(int day_count);
    void week_type_days_build();

    int holiday_at(int day) const;
    WeekTypeMask week_pattern_read(std::string_view pattern) const;
    /// The days of the year that lie in the range.
    std::span<const Day> days_between(int first_day, int last_day) const;

    std::optional<Date> first_date_;
    bool nearly_full_year_ = false;  ///< its first month may come round again
    bool dates_wrong_ = false;
    bool has_week_types_ = false;
    int week_type_count_ = 1;
    int days_per_week_ = 5;
    int teaching_day_count_ = 0;
    std::vector<Holiday> holidays_;
    std::vector<Day> days_;
};

}  // namespace kadro
