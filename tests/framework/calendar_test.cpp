/*
 * Builds school calendars from short data records and checks the day numbers, week types and day
 * sets that follow from them. Day 1 is the first day of the school year and later days count on
 * from it, weekends included. Sets of teaching days are marked on that numbering and can be
 * compared. A DaySetTable built on a calendar gives each different set a number.
 */
#include "framework/calendar/day_set_table.h"

#include <gtest/gtest.h>

#include "data_format/text.h"
#include "support/record_text.h"

namespace kadro {
namespace {

/// A five-day school with the year of a C9 record, and further records behind it.
SchoolCalendar calendar_of(std::string_view year,
                           std::initializer_list<std::string_view> more = {}) {
    // B305 makes the five-day week that the expected sets below rely on.
    auto records = records_of({"B305", year});
    for (const DataRecord& record : records_of(more))
        records.push_back(record);
    return SchoolCalendar(records);
}

TEST(SchoolCalendar, NumbersTheDaysOfALeapYear) {
    const SchoolCalendar calendar = calendar_of("C9950901960731");
    EXPECT_EQ(calendar.day_count(), 335);
    // 1 September 1995 is a Friday. With 30 days in September, 1 October becomes day 31, and the
    // leap day becomes day 182.
    EXPECT_EQ(calendar.school_day(1).weekday, 5);
    EXPECT_EQ(calendar.school_day(1).week, 35);
    EXPECT_EQ(calendar.date_to_school_day("1001"), 31);
    EXPECT_EQ(calendar.date_to_school_day("0729"), 333);
    EXPECT_EQ(date_text(*calendar.school_day(182).date), "29. 2.96");
    EXPECT_EQ(calendar.school_day(123).week, 1);
    EXPECT_TRUE(calendar.school_day(336).after_year);
    // Blank, impossible and empty dates all give no_school_day.
    for (const char* no_date : {"    ", "0015", "1301", "9999", ""})
        EXPECT_EQ(calendar.date_to_school_day(no_date), no_school_day) << no_date;
}

TEST(SchoolCalendar, PlacesEarlyDaysOfTheFirstMonthByTheLengthOfTheYear) {
    // A month and day carry no year. This school year runs until 14 September, so 0910 is taken as
    // the one near its end, day 361. When the year ends in June, the same date falls five days
    // before the start, which makes -4.
    EXPECT_EQ(calendar_of("C9260915270914").date_to_school_day("0910"), 361);
    EXPECT_EQ(calendar_of("C9260915270630").date_to_school_day("0910"), -4);
    EXPECT_EQ(calendar_of("C9260915270630").date_to_school_day("0901"), 1);
    // Day 109 is 1 January 2027, a Friday that still belongs to week 53 of the old year.
    EXPECT_EQ(calendar_of("C9260915270630").school_day(109).week, 53);
}

TEST(SchoolCalendar, IsBuiltFromWrongDatesButSaysSo) {
    // In turn: a year and one day, a year that ends on the day it starts, an end before the start,
    // and a month 15.
    for (const char* wrong :
         {"C9260901270901", "C9260901260901", "C9270901260630", "C9261501270630"})
        EXPECT_TRUE(calendar_of(wrong).dates_wrong()) << wrong;
    // A full year to the day is still right, as are the steps from 99 to 00 and from 49 to 50, and
    // a record without dates.
    for (const char* right : {"C9260901270831", "C9990901000630", "C9490901500630", "C9"})
        EXPECT_FALSE(calendar_of(right).dates_wrong()) << right;
}

TEST(SchoolCalendar, TakesTheFirstNineteenHolidaysOutOfEverySet) {
    // Christmas is the first holiday, so 1 to 18 March are numbers 2 to 19. The 19th of March is
    // the twentieth and stays a teaching day.
    auto records = records_of({"B305", "C9260901270630", "I0NATAL", "I112230102"});
    for (int day = 1; day <= 19; ++day) {
        const std::string date = "03" + decimal_format(day, 2);
        records.emplace_back("I0MAR");
        records.emplace_back("I1" + date + date);
    }
    const SchoolCalendar calendar(records);
    const auto taught = [&](const char* date) {
        return calendar.day_set_contains(calendar.whole_year(), calendar.date_to_school_day(date));
    };
    EXPECT_TRUE(taught("1222"));
    EXPECT_FALSE(taught("1223"));
    EXPECT_FALSE(taught("0101"));
    EXPECT_FALSE(taught("0318"));
    EXPECT_TRUE(taught("0319"));
    EXPECT_FALSE(taught("0320")) << "a Saturday";
}

TEST(SchoolCalendar, AlternatesWeekTypesAndResumesWithTheTypeOfAHoliday) {
    // Plain alternation would give ABABAB. The holiday week from 21 September carries an A, so the
    // Monday after it is A again and the rest shift with it.
    const SchoolCalendar calendar = calendar_of("C92609072706302", {"I0FESTA", "I109210927A"});
    std::string mondays;
    for (int day = 1; day <= 36; day += 7)
        mondays += calendar.school_day(day).week_type_letter();
    EXPECT_EQ(mondays, "ABAABA");
}

TEST(SchoolCalendar, GivesAGroupItsWeeksLessItsPauses) {
    const SchoolCalendar calendar = calendar_of("C92609072706302");
    // The span holds two weeks of the group's type, ten teaching days, and the pauses take both
    // Tuesdays and both Wednesdays, which leaves six. The pause on 10 September follows the next
    // G0 and belongs to that group, so Thursdays remain.
    const DaySet set = calendar.teaching_days_setup(records_of(
        {"G0PAR", "G1           09071004 X", "G509080909", "G509220923", "G0IMPAR", "G509100910"}));
    EXPECT_EQ(set.day_count(), 28);
    EXPECT_EQ(set.teaching_day_count(), 6);
    EXPECT_TRUE(calendar.weekday_teaching_check(set, 4));
    EXPECT_FALSE(calendar.weekday_teaching_check(set, 2));
    EXPECT_FALSE(calendar.day_set_contains(set, 8));
}

TEST(SchoolCalendar, KeepsWeekTypesApartWithoutDates) {
    // Blanks stand where the dates would be. The week types still alternate, so day 9 lies in a B
    // week.
    const SchoolCalendar calendar = calendar_of("C9            2");
    EXPECT_FALSE(calendar.dated());
    EXPECT_EQ(calendar.school_day(9).week_type_letter(), 'B');
    EXPECT_EQ(day_sets_compare(calendar.teaching_days_mark(0, 999, week_type_bit(1)).bits,
                               calendar.teaching_days_mark(0, 999, week_type_bit(2)).bits),
              DaySetOverlap::none);
}

TEST(DaySet, ComparesByTheDaysInCommon) {
    const SchoolCalendar calendar = calendar_of("C9260907270630");
    const auto compare = [&](int first, int last) {
        return day_sets_compare(calendar.teaching_days_mark(15, 60).bits,
                                calendar.teaching_days_mark(first, last).bits);
    };
    // Day 14 is a Sunday and adds no teaching day, so both sets are equal although their limits
    // differ.
    EXPECT_EQ(compare(14, 60), DaySetOverlap::equal);
    EXPECT_EQ(compare(61, 90), DaySetOverlap::none);
    EXPECT_EQ(compare(20, 40), DaySetOverlap::within);
    EXPECT_EQ(compare(40, 90), DaySetOverlap::partial);
}

TEST(DaySetTable, SharesEqualSetsAndKeepsNumberingWhenFull) {
    int notices = 0;
    DaySetTable table(calendar_of("C9260907270830"), [&] { ++notices; });
    EXPECT_EQ(table.day_set_from_dates("    ", "    "), 0);
    const int autumn = table.day_set_from_dates("    ", "1130");
    const int winter = table.day_set_from_dates("1102", "0228");
    const int november = table.day_set_intersect(autumn, winter);
    // 1 November 2026 is a Sunday, so this range holds the same teaching days as the intersection
    // and must get its number.
    EXPECT_EQ(november, table.day_set_from_dates("1101", "1130"));

    int number = november;
    // Both limits move by whole weeks, so each pair marks a set not seen before and the number
    // must rise by exactly one.
    for (int first = 2; number < 255; first += 7)
        for (int last = 100; last < 300 && number < 255; last += 7)
            ASSERT_EQ(table.day_set_intern(table.calendar().teaching_days_mark(first, last)),
                      ++number);
    // One more new set gets 255 again instead of a number of its own, and there has been one
    // notice in all.
    EXPECT_EQ(table.day_set_from_dates("0601", "0602"), 255);
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace kadro
