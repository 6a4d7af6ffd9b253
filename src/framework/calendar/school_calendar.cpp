/*
 * Builds the list of days of a school year once, in the constructor, and answers every later
 * question from it. The header records give the first date, the length and the week types; the
 * holidays are read next, and then each day gets its weekday, week type, holiday and, if it is
 * taught, the next free bit. The order matters, since each step reads what the one before has
 * stored. Without dates the list holds one taught day per week type instead. Day sets are made by
 * walking part of this list and copying bits, so they fit only the calendar that made them.
 */
#include "framework/calendar/school_calendar.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "data_format/text.h"

namespace kadro {
namespace {

constexpr std::size_t max_holidays = 19;
constexpr int days_counted_before_year = 10;
constexpr int nearly_full_year = 330;

DataRecord header_find(std::span<const DataRecord> records, std::string_view code) {
    const auto found = std::ranges::find(records, code, &DataRecord::type);
    // A missing record is replaced by one made from the code alone, so callers read its fields
    // without a check.
    return found == records.end() ? DataRecord(code) : *found;
}

constexpr int rough_month = 30;
constexpr int rough_year = months_per_year * rough_month;

/// The length of the year with every month taken as 30 days.
int rough_length(Date first, Date last) {
    return (last.year - first.year) * rough_year + (last.month - first.month) * rough_month +
           last.day - first.day + 1;
}

/// At most a rough year, and a day more when it ends on another day of the month than it began.
bool is_school_year(Date first, Date last) {
    const int length = rough_length(first, last);
    // 1 September to 31 August is 360 - 30 + 30 + 1 = 361 rough days and passes, because the days
    // of the month differ. 1 September to 1 September is also 361, but may have only 360.
    return length > 1 && length <= rough_year + (first.day == last.day ? 0 : 1);
}

/// The records of the entity that begins the span, without its head.
std::span<const DataRecord> continuation_records(std::span<const DataRecord> entity) {
    if (entity.empty())
        return entity;
    // The first record is skipped because it is a head itself and would end the search at once.
    const auto rest = entity.subspan(1);
    return {rest.begin(), std::ranges::find_if(rest, &DataRecord::is_head)};
}

}  // namespace

SchoolCalendar::SchoolCalendar() {
    week_type_days_build();
}

SchoolCalendar::SchoolCalendar(std::span<const DataRecord> records) {
    const int days = calendar_setup(records);
    if (dated()) {
        // Holidays need the first date to get their day numbers, and the days need the holidays,
        // so neither call can move.
        holidays_load(records);
        calendar_days_build(days);
    } else {
        week_type_days_build();
    }
}

int SchoolCalendar::calendar_setup(std::span<const DataRecord> records) {
    const DataRecord week = header_find(records, week_settings::code);
    const DataRecord year = header_find(records, school_year::code);
    days_per_week_ = std::min(week.number(week_settings::days), weekday_count);

    // The count alone turns week types on. No screen sets the switch of D4 column 25, so
    // waiting for it would leave the school year's "Periodicidade das semanas" without effect.
    const int week_types = year.character(school_year::week_types) & 0x0F;
    // The low four bits turn the digit '3' into 3 and a blank into 0. Zero means no week types,
    // yet the count stays 1, so that a calendar without dates still has a day.
    has_week_types_ = week_types > 0;
    week_type_count_ = std::clamp(week_types, 1, max_week_types);

    const auto first = date_parse(year.text(school_year::first_day));
    const auto last = date_parse(year.text(school_year::last_day));
    // One unreadable date is enough to leave the calendar undated. It is reported as wrong only if
    // something was entered in either field.
    if (!first || !last) {
        dates_wrong_ =
            !year.is_blank(school_year::first_day) || !year.is_blank(school_year::last_day);
        return 0;
    }
    // `date_to_school_day` below reads `first_date_` and `nearly_full_year_`, so both are set
    // before the return.
    first_date_ = first;
    dates_wrong_ = !is_school_year(*first, *last);
    nearly_full_year_ = rough_length(*first, *last) > nearly_full_year;
    // The upper limit keeps every teaching day's bit inside `DayBits`. 1 September 1995 to 30 June
    // 1996 gives 304 days.
    return std::clamp(date_to_school_day(date_key(*last)), 1, most_day_bits);
}

void SchoolCalendar::holidays_load(std::span<const DataRecord> records) {
    for (std::size_t at = 0; at < records.size(); ++at) {
        if (!records[at].is(holiday_head::code))
            continue;
        const auto lines = continuation_records(records.subspan(at));
        // Only the first dates record of a holiday counts; a holiday without one is left out.
        const auto dates = std::ranges::find(lines, holiday_dates::code, &DataRecord::type);
        if (dates != lines.end())
            holiday_add(records[at], *dates);
    }
}

void SchoolCalendar::holiday_add(const DataRecord& head, const DataRecord& dates) {
    const Holiday holiday{.first_day = date_to_school_day(dates.text(holiday_dates::first_day)),
                          .last_day = date_to_school_day(dates.text(holiday_dates::last_day)),
                          .key = std::string(head.text(holiday_head::key)),
                          .kind = dates.character(holiday_dates::kind)};
    // A missing begin is `no_school_day`, which is negative and fails here, as does a holiday that
    // begins before day 1 or ends before it begins.
    if (holiday.first_day > 0 && holiday.last_day >= holiday.first_day &&
        holidays_.size() < max_holidays)
        holidays_.push_back(holiday);
}

void SchoolCalendar::calendar_days_build(int day_count) {
    int weekday = date_weekday(*first_date_);
    int week_type = has_week_types_ ? 1 : 0;
    bool type_set_by_holiday = false;  // holds the week type over the coming Sunday

    for (int number = 1; number <= day_count; ++number) {
        const bool school_weekday = weekday <= days_per_week_;
        const int holiday = holiday_at(number);
        // A school day ends the hold, so a holiday that is over by Wednesday does not stop the
        // change on the following Sunday.
        if (school_weekday)
            type_set_by_holiday = false;
        if (holiday != 0 && has_week_types_) {
            // Kind 'B' gives 2; a blank gives a negative number and leaves the week type as it is.
            // If a holiday from Monday to Friday names B, Sunday does not advance the type and the
            // next Monday is in a B week.
            const int named_type = holidays_[holiday - 1].kind - 'A' + 1;
            if (named_type >= 1 && named_type <= week_type_count_) {
                week_type = named_type;
                type_set_by_holiday = true;
            }
        }
        // Bits are handed out in day order without gaps, so weekends and holidays take no room in
        // a set.
        days_.push_back({.weekday = weekday,
                         .week_type = week_type,
                         .holiday = holiday,
                         .bit = school_weekday && holiday == 0 ? teaching_day_count_++ : -1});

        // With three week types, 1, 2 and 3 are followed by 1 again.
        if (weekday == sunday && has_week_types_ && !type_set_by_holiday)
            week_type = week_type % week_type_count_ + 1;
        weekday = weekday % weekday_count + 1;
    }
}

void SchoolCalendar::week_type_days_build() {
    // The count is at least 1, so `days_` is never empty; `first_weekday` and `school_day` rely on
    // that.
    for (int type = 1; type <= week_type_count_; ++type)
        days_.push_back({.week_type = has_week_types_ ? type : 0, .bit = teaching_day_count_++});
}

int SchoolCalendar::holiday_at(int day) const {
    // Where holidays overlap, the one stored first is returned. The number is its index plus 1,
    // which keeps 0 free for "none".
    const auto found = std::ranges::find_if(holidays_, [day](const Holiday& holiday) {
        return day >= holiday.first_day && day <= holiday.last_day;
    });
    return found == holidays_.end() ? 0 : static_cast<int>(found - holidays_.begin()) + 1;
}

int SchoolCalendar::date_to_school_day(std::string_view mmdd) const {
    if (!dated())
        return no_school_day;
    const Date first = *first_date_;
    // The text has no year, so the year of the first day is tried first.
    Date date{.day = decimal_parse(columns_of(mmdd, 3, 2)),
              .month = decimal_parse(columns_of(mmdd, 1, 2)),
              .year = first.year};
    if (date.month < 1 || date.month > months_per_year)
        return no_school_day;

    // In a year that begins on 4 September, "0901" is day -2, just before the begin. If the year
    // is nearly full, the same date is taken as the September at its end.
    if (date.month < first.month ||
        (date.month == first.month && date.day < first.day && nearly_full_year_))
        ++date.year;
    const int number = date_serial(date) - date_serial(first) + 1;
    return number < -days_counted_before_year ? 1 : number;
}

SchoolDay SchoolCalendar::school_day(int number) const {
    // `no_school_day` has to be caught first, or it would be counted back to a real date.
    if (number == no_school_day)
        return {};
    SchoolDay day{.number = number, .weekday = monday};
    if (dated()) {
        // The date is computed, not looked up, so days outside the year get a date, weekday and
        // week as well.
        day.date = date_from_serial(date_serial(*first_date_) + number - 1);
        day.weekday = date_weekday(*day.date);
        day.week = date_week(*day.date);
        day.free_weekday = day.weekday > days_per_week_;
        day.before_year = number < 1;
        day.after_year = number > day_count();
    } else {
        day.number = std::clamp(number, 1, day_count());
    }
    // A day outside the year takes the week type of the nearest day inside it, but not its
    // holiday.
    const Day& nearest = days_[std::clamp(number, 1, day_count()) - 1];
    day.week_type = nearest.week_type;
    if (!day.before_year && !day.after_year)
        day.holiday = nearest.holiday;
    return day;
}

std::span<const SchoolCalendar::Day> SchoolCalendar::days_between(int first_day,
                                                                  int last_day) const {
    // Clamping comes before the subtraction, so a range wholly outside the year gives an empty
    // span and not a negative length.
    first_day = std::max(first_day, 1);
    last_day = std::min(last_day, day_count());
    if (last_day < first_day)
        return {};
    return std::span(days_).subspan(first_day - 1, last_day - first_day + 1);
}

DaySet SchoolCalendar::teaching_days_mark(int first_day, int last_day,
                                          WeekTypeMask week_types) const {
    DaySet set{.first_day = first_day, .last_day = last_day, .week_types = week_types};
    // Week type 0 means a calendar without week types, where the mask has no say.
    for (const Day& day : days_between(first_day, last_day))
        if (day.bit >= 0 && (day.week_type == 0 || (week_types & week_type_bit(day.week_type))))
            set.day_bit_set(day.bit, true);
    return set;
}

DaySet SchoolCalendar::teaching_days_between(std::string_view from, std::string_view to) const {
    const int first_day = date_to_school_day(from);
    const int last_day = date_to_school_day(to);
    // A date that cannot be read opens the range on its side.
    return teaching_days_mark(first_day == no_school_day ? 1 : first_day,
                              last_day == no_school_day ? day_count() : last_day);
}

WeekTypeMask SchoolCalendar::week_pattern_read(std::string_view pattern) const {
    WeekTypeMask mask = 0;
    // `pattern` must hold a character for each week type in use. "X X" with three types gives 0x80
    // | 0x20 = 0xA0; a pattern without a mark means every week.
    for (int type = 1; has_week_types_ && type <= week_type_count_; ++type)
        if (pattern[type - 1] == 'X' || pattern[type - 1] == 'x')
            mask |= week_type_bit(type);
    return mask == 0 ? all_week_types : mask;
}

DaySet SchoolCalendar::teaching_days_setup(std::span<const DataRecord> entity) const {
    const auto lines = continuation_records(entity);
    const DataRecord data = header_find(lines, lesson_group_data::code);

    // `no_school_day` is -99, so a missing begin becomes day 1 here, and a missing end becomes the
    // last day below.
    int first_day = std::max(date_to_school_day(data.text(lesson_group_data::valid_from)), 1);
    int last_day = date_to_school_day(data.text(lesson_group_data::valid_until));
    if (last_day < 1 || last_day > day_count())
        last_day = day_count();
    // A range that is still reversed counts as no range at all, and the group gets the whole year.
    if (last_day < first_day) {
        first_day = 1;
        last_day = day_count();
    }
    DaySet set = teaching_days_mark(first_day, last_day,
                                    week_pattern_read(data.text(lesson_group_data::weeks)));

    // The pauses come last because they clear bits that the range and the week pattern have set.
    for (const DataRecord& pause : lines) {
        if (!pause.is(lesson_group_pause::code))
            continue;
        const int from = date_to_school_day(pause.text(lesson_group_pause::first_day));
        const int to = date_to_school_day(pause.text(lesson_group_pause::last_day));
        if (from == no_school_day)
            continue;
        // A pause without an end lasts one day. Days without a bit are passed over, since
        // `day_bit_set` cannot take -1.
        for (const Day& day : days_between(from, to == no_school_day ? from : to))
            if (day.bit >= 0)
                set.day_bit_set(day.bit, false);
    }
    return set;
}

bool SchoolCalendar::day_set_contains(const DaySet& set, int day) const {
    // The range is checked before the index is used. A weekend or holiday has bit -1 and is in no
    // set.
    return !dated() || (day >= 1 && day <= day_count() && set.has_day_bit(days_[day - 1].bit));
}

bool SchoolCalendar::weekday_teaching_check(const DaySet& set, int weekday) const {
    // Without dates every entry of `days_` is a Monday, so a search by weekday would find no
    // other; each school weekday counts as taught if the set has any day.
    if (!dated())
        return weekday <= days_per_week_ && !set.empty();
    return std::ranges::any_of(days_between(set.first_day, set.last_day), [&](const Day& day) {
        return day.weekday == weekday && set.has_day_bit(day.bit);
    });
}

}  // namespace kadro
