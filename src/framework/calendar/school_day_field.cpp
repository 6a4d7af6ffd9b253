/*
 * Turns days of the school calendar into text and runs the field in which one is entered. The
 * input loop owns the current day: it draws it, lets one pass read the field, takes over the day
 * which that pass returns and draws again, until the pass or a change ends the input. A dated
 * calendar gets the pass that reads dates and moving keys, an undated one the pass that reads the
 * letter of a week type.
 */
#include "framework/calendar/school_day_field.h"

#include <algorithm>
#include <utility>

#include "data_format/text.h"
#include "framework/console.h"

namespace kadro {
namespace {

namespace msg {
constexpr int school_year_wrong = 111;
constexpr int date_wrong = 113;
constexpr int too_many_periods = 114;
constexpr int first_weekday = 300;
constexpr int week_keys = 351;
constexpr int day_keys = 352;
}  // namespace msg

constexpr std::string_view no_day_text = "??.??.";
constexpr int date_field_width = 6;
constexpr int no_day_long_width = 9;
constexpr int day_set_text_width = 28;

// Weekday 1 gives message 300, weekday 3 gives 302. A number out of range takes the nearest end,
// so the run of weekday texts is never left.
std::string weekday_text(Console& console, int weekday) {
    return console.message_text_copy(msg::first_weekday + std::clamp(weekday, monday, sunday) - 1);
}

std::string week_text(const SchoolDay& day) {
    return '/' + decimal_format_blanked(day.week, 2);
}

/// The key help, for as long as a day is entered.
class KeyHelp {
public:
    explicit KeyHelp(Console& console) : windows_(console.windows()) {
        const WindowScope scope(windows_);
        const CellArea beside = windows_.text_window_record_get(windows_.current()).area;
        BoxRequest request{.messages = {msg::week_keys, msg::day_keys},
                           .kind = BoxKind::show_only,
                           .slot = window_slot::notice};
        if (windows_.current() != whole_screen) {
            request.row = beside.last_row() + 1;
            request.column = beside.column;
        }
        console.message_show(request);
        // At the foot of the screen the box has been moved in over the field: it goes above.
        const CellArea shown = windows_.text_window_record_get(window_slot::notice).area;
        // A shown row above the requested one tells that the box was moved up. It goes above the
        // window only if it fits: beside a window on rows 18 to 20, a box of 4 rows gets row 18 -
        // 4 = 14 and covers 14 to 17.
        if (request.row > shown.row && beside.row > shown.height) {
            request.row = beside.row - shown.height;
            console.message_show(request);
        }
    }
    KeyHelp(const KeyHelp&) = delete;
    ~KeyHelp() { windows_.text_window_close(window_slot::notice); }

private:
    TextWindows& windows_;
};

// Cuts the next number off the front, so that calls in a row give day, then month. From " 7. 9."
// the first call takes 7 and leaves ". 9.", the second takes 9. If only separators are left, an
// empty text is parsed.
int number_take(std::string_view& text) {
    constexpr std::string_view separators = " .,";
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    const std::string_view digits = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(digits.size());
    return decimal_parse(digits);
}

/// The day of the school year that "day.month" names, if there is one.
std::optional<int> typed_day(const SchoolCalendar& calendar, std::string_view text) {
    Date typed;
    typed.day = number_take(text);
    typed.month = number_take(text);
    const SchoolDay day = calendar.school_day(calendar.date_to_school_day(date_key(typed)));
    // The calendar's answer counts only if it carries the very day and month that were typed: "31.
    // 2.", which no date matches, is refused here.
    if (!day.date || day.before_year || day.after_year || day.date->day != typed.day ||
        day.date->month != typed.month)
        return std::nullopt;
    return day.number;
}

struct DayPass {
    DayInput input;
    bool ends = false;
};

DayPass date_pass(Console& console, const SchoolCalendar& calendar, int day, int row, int column) {
    std::string text = day == no_school_day
                           ? padded("", date_field_width)
                           : school_day_text(console, calendar, day, DayForm::day_month);
    const FieldResult result = console.field_input(text, row, column);
    if (result.changed()) {
        const auto typed = typed_day(calendar, text);
        if (!typed)
            console.message_show(msg::date_wrong, BoxKind::notice);
        // A readable date ends the pass unless a moving key closed the field. Then the date is
        // taken over unmoved, and only the next press moves it. An unreadable one keeps the old
        // day, and the loop offers the field again.
        return {{typed.value_or(day), result.key}, typed && days_moved_by(result.key) == 0};
    }
    // Steps stop at the ends of the year: page up from day 3 gives 3 - 7, clamped to 1.
    if (const int step = days_moved_by(result.key); step != 0)
        return {{std::clamp(day + step, 1, calendar.day_count()), result.key}, false};
    // Escape must end the pass too: while a command waits, every input answers it at once, and the
    // loop would spin.
    return {{day, result.key}, true};
}

DayPass week_type_pass(Console& console, const SchoolCalendar& calendar, int day, int row,
                       int column) {
    std::string letter(1, calendar.school_day(day).week_type_letter());
    const FieldResult result = console.field_input(letter, row, column);
    // Without dates, the number of the week type serves as the day: 'C' gives 3, taken if the
    // calendar has at least three types. Other characters keep the old day without a notice.
    if (const int type = letter.front() - 'A' + 1; type >= 1 && type <= calendar.week_type_count())
        day = type;
    return {{day, result.key}, true};
}

}  // namespace

DaySetTable day_sets_setup(Console& console, std::span<const DataRecord> records) {
    SchoolCalendar calendar(records);
    if (calendar.dates_wrong())
        console.message_show(msg::school_year_wrong, BoxKind::notice);
    // The report holds a reference to the console, which must therefore outlive the table.
    return DaySetTable(std::move(calendar), [&console] {
        console.message_show(msg::too_many_periods, BoxKind::notice);
    });
}

std::string weekday_abbreviation(Console& console, int weekday) {
    return padded(weekday_text(console, weekday), 2);
}

std::string weekday_name(Console& console, int weekday) {
    const std::string text = weekday_text(console, weekday);
    // Without a '=' the search gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return text.substr(text.find('=') + 1);
}

std::string school_day_text(Console& console, const SchoolCalendar& calendar, int day,
                            DayForm form) {
    if (day == no_school_day)
        return padded(no_day_text,
                      form == DayForm::long_text ? no_day_long_width : date_field_width);
    const SchoolDay info = calendar.school_day(day);
    // The braces make a text of two characters, such as "B-"; in parentheses the letter would be a
    // count of dashes.
    if (!info.date)
        return calendar.has_week_types() ? std::string{info.week_type_letter(), '-'} : "--.--.";
    if (form != DayForm::long_text)
        return form == DayForm::day_month ? date_short_text(*info.date) : date_text(*info.date);

    std::string text =
        date_short_text(*info.date) + ' ' + weekday_abbreviation(console, info.weekday);
    if (calendar.has_week_types())
        text += {'-', info.week_type_letter()};
    return text + week_text(info);
}

std::string day_set_text(const SchoolCalendar& calendar, const DaySet& set) {
    std::string text;
    for (int type = 1; type <= max_week_types && set.week_types != all_week_types; ++type)
        if ((set.week_types & week_type_bit(type)) != 0)
            text += static_cast<char>('A' + type - 1);
    const SchoolDay first = calendar.school_day(set.first_day);
    const SchoolDay last = calendar.school_day(set.last_day);
    if (first.date && last.date)
        text += ' ' + date_short_text(*first.date) + week_text(first) + '-' +
                date_short_text(*last.date) + week_text(last);
    return padded(text, day_set_text_width);
}

void school_day_show(Console& console, const SchoolCalendar& calendar, int day, int row, int column,
                     DayForm form) {
    const std::string text = school_day_text(console, calendar, day, form);
    // As wide as the text of a real day, which "??.??." must cover.
    const std::string usual = school_day_text(console, calendar, 1, form);
    console.field_show(text, row, column, std::max(length_of(text), length_of(usual)));
}

int days_moved_by(Key key) {
    switch (key) {
    case Key::up: return -1;
    case Key::down: return 1;
    case Key::page_up: return -weekday_count;
    case Key::page_down: return weekday_count;
    default: return 0;
    }
}

DayInput school_day_input(Console& console, const SchoolCalendar& calendar, int day, int row,
                          int column, const DayInputOptions& options) {
    if (day != no_school_day)
        day = std::clamp(day, 1, calendar.day_count());
    std::optional<KeyHelp> help;
    if (calendar.dated())
        help.emplace(console);

    for (;;) {
        school_day_show(console, calendar, day, row, column, options.form);
        const DayPass pass =
            (calendar.dated() ? date_pass : week_type_pass)(console, calendar, day, row, column);
        const bool changed = std::exchange(day, pass.input.day) != pass.input.day;
        school_day_show(console, calendar, day, row, column, options.form);
        // A change wins over the key: down from day 5 returns day 6 with confirm, although the
        // pass had not ended.
        if (changed && options.exit_on_change)
            return {day, Key::confirm};
        if (pass.ends)
            return pass.input;
    }
}

}  // namespace kadro
