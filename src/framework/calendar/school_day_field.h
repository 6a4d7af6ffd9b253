// The school calendar on the screen: its messages, the texts of days, and the field for a day.
#pragma once

#include <span>
#include <string>

#include "framework/calendar/day_set_table.h"
#include "framework/input/key.h"

namespace kadro {

class Console;

/// The calendar of the records with an empty table of day sets. Reports wrong dates (111) at once
/// and a full table (114) when that happens.
DaySetTable day_sets_setup(Console& console, std::span<const DataRecord> records);

std::string weekday_abbreviation(Console& console, int weekday);  ///< 1 gives "SG"
std::string weekday_name(Console& console, int weekday);          ///< 1 gives "Segunda"

enum class DayForm {
    day_month,       ///< " 7. 9."
    day_month_year,  ///< " 7. 9.26"
    long_text,       ///< " 7. 9. SG/37", with week types " 7. 9. SG-A/37"
};

/// "??.??." for `no_school_day`. Without dates, the letter of the week type and '-'.
std::string school_day_text(Console& console, const SchoolCalendar& calendar, int day,
                            DayForm form = DayForm::long_text);

/// 28 characters: the letters of the week types unless all are selected, and the first and last
/// day, as in "AC  7. 9./37-18.12./51".
std::string day_set_text(const SchoolCalendar& calendar, const DaySet& set);

/// In the current window.
void school_day_show(Console& console, const SchoolCalendar& calendar, int day, int row, int column,
                     DayForm form);

/// How far a key moves the day in such a field; 0 for the keys that do not.
int days_moved_by(Key key);

struct DayInputOptions {
    DayForm form = DayForm::long_text;
    /// The first change ends the input with `Key::confirm`.
    bool exit_on_change = false;
};

struct DayInput {
    int day = no_school_day;
    Key key = Key::right;  ///< as a field gives it
};

/// A date is typed, or the day is moved: up and down by a day, the page keys by a week. Without
/// dates, the letter of a week type is typed.
DayInput school_day_input(Console& console, const SchoolCalendar& calendar, int day, int row,
                          int column, const DayInputOptions& options = {});

}  // namespace kadro
