/*
 * Converts between the stored value of a field and the text on the screen, in both directions. The
 * entry's display selects the conversion, and field_text, field_text_width and field_text_parse
 * each branch on it, so a new display has to be considered in all three. Blank values are settled
 * before the branching and stay blank both ways. Dates and periods also depend on the workspace,
 * through the first day of the school year and the school's settings.
 */
#include "records/entry/field_text.h"

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/calendar/date.h"
#include "framework/console.h"
#include "records/checks/value_check.h"
#include "records/dictionary/letter_table.h"
#include "records/fields/date_text.h"
#include "records/fields/fraction_text.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr int short_date_width = 6;
constexpr int weekday_width = 2;
constexpr int state_width = 3;
constexpr int unplaced_width = 2;
constexpr int time_stamp_width = 14;
constexpr int shortest_running_text = 12;
constexpr int first_weekday_text = 300;

// A yes/no field uses the yes/no letters whatever class its descriptor names.
LetterClass letters_of(const FieldDescriptor& field) {
    return field.kind == FieldKind::yes_no ? LetterClass::yes_no : field.letters;
}

std::string weekday_text(Console& console, std::string_view value) {
    const int day = value.front() - '0';
    // The digit 3, for example, takes message 302. A character outside the range falls back to
    // message 300, so that no unrelated text is fetched.
    const bool known = day >= 1 && day <= every_weekday;
    return padded(console.message_text_copy(first_weekday_text + (known ? day - 1 : 0)),
                  weekday_width);
}

/// dd.mm.yy hh:mm. Main menu I stamps its numbers left-aligned and the allocation module behind
/// zeros; both show with two digits each.
std::string time_stamp_text(std::string_view stamp) {
    if (is_blank(stamp))
        return std::string(time_stamp_width, ' ');
    const auto part = [stamp](int column) {
        return decimal_format(decimal_parse(columns_of(stamp, column, 2)), 2);
    };
    // The stamp is stored from the year down to the minute, two columns each: 2409150805 shows as
    // 15.09.24 08:05, which fills the 14 columns.
    return part(5) + '.' + part(3) + '.' + part(1) + ' ' + part(7) + ':' + part(9);
}

/// A day of the school year that begins on `year_begin` (yymmdd), whose months before the first
/// one fall in the next calendar year. Without a school year, 29.02 is always a day.
std::optional<std::string> short_date_parse(std::string_view typed, std::string_view year_begin) {
    constexpr int leap_year = 2000;
    const std::string_view text = trimmed(typed);
    Date date{text_number_nth(text, 0), text_number_nth(text, 1), leap_year};
    // With a year that begins on 230801, 29.02. falls in 24 and is accepted; with 240801 it falls
    // in 25 and is refused. The month in which the year begins counts to the first calendar year.
    if (const std::optional<Date> begin = date_parse(year_begin))
        date.year = begin->year + (date.month < begin->month ? 1 : 0);
    // The month is tested first, so that month_length is asked only about months from 1 to 12.
    if (date.month < 1 || date.month > months_per_year || date.day < 1 ||
        date.day > month_length(date.month, date.year))
        return std::nullopt;
    return date_key(date);
}

std::optional<std::string> period_parse(const SchoolSettings& school, std::string_view typed) {
    if (number_text_invalid(typed))
        return std::nullopt;
    const std::string stored = std::to_string(school.period_stored(number_parse(typed)));
    // A number that is negative in its stored form, or wider than the typed text, is refused. The
    // width test also keeps the subtraction below from wrapping around.
    if (stored.starts_with('-') || stored.size() > typed.size())
        return std::nullopt;
    // The result is right-aligned in the width of the typed text: a stored 7 in two columns has
    // one blank before it.
    return std::string(typed.size() - stored.size(), ' ') + stored;
}

}  // namespace

bool is_full_date(const FieldDescriptor& field, const LayoutEntry& entry) {
    return entry.display == Display::date && field.place.width >= date_field_width;
}

std::string short_date_text_format(std::string_view mmdd) {
    if (is_blank(mmdd))
        return std::string(short_date_width, ' ');
    return padded(columns_of(mmdd, 3, 2), 2) + '.' + padded(mmdd, 2) + '.';
}

int field_text_width(const FieldDescriptor& field, const LayoutEntry& entry) {
    switch (entry.display) {
    // Decimals take one column more on the screen than in the record, so three stored columns show
    // as four.
    case Display::decimals: return field.place.width + 1;
    case Display::date: return is_full_date(field, entry) ? date_text_width : short_date_width;
    case Display::weekday: return weekday_width;
    case Display::state: return state_width;
    case Display::unplaced: return unplaced_width;
    case Display::time_stamp: return time_stamp_width;
    default: return field.place.width;
    }
}

TextFlow field_text_flow(const FieldDescriptor& field) {
    const bool running =
        field.kind == FieldKind::text && field.place.width >= shortest_running_text;
    return running ? TextFlow::prose : TextFlow::words;
}

std::string field_text(const Workspace& workspace, const FieldDescriptor& field,
                       const LayoutEntry& entry, std::string_view value) {
    const int width = field_text_width(field, entry);
    // Returning here keeps blanks away from the conversions below, which expect digits.
    if (is_blank(value))
        return padded("", width);
    switch (entry.display) {
    case Display::plain: break;
    case Display::decimals: return padded(fraction_field_format(value, entry.decimals), width);
    case Display::date:
        return is_full_date(field, entry) ? date_text_format(value) : short_date_text_format(value);
    case Display::weekday: return weekday_text(workspace.console(), value);
    case Display::period:
        return number_right_format(workspace.settings().period_shown(number_parse(value)), width);
    case Display::time_stamp: return time_stamp_text(value);
    case Display::state:
    case Display::unplaced: return padded("", width);
    }
    std::string text(value);
    // Only the first character is a letter code that differs between languages; the rest is shown
    // as stored.
    text.front() = letter_localize(workspace.console().texts(), text.front(), letters_of(field));
    return text;
}

std::optional<std::string> field_text_parse(const Workspace& workspace,
                                            const FieldDescriptor& field, const LayoutEntry& entry,
                                            std::string_view typed) {
    const int width = field.place.width;
    // An emptied field is readable for every display, and gives blanks in the stored width, which
    // may differ from the shown one.
    if (is_blank(typed))
        return padded("", width);
    switch (entry.display) {
    case Display::decimals: return fraction_text_parse(typed, width, entry.decimals);
    case Display::date: {
        const std::string_view year_begin =
            workspace.data()[school_year::position].text(school_year::first_day);
        if (!is_full_date(field, entry))
            return short_date_parse(typed, year_begin);
        return date_text_parse(typed, padded("", width), year_begin);
    }
    case Display::weekday:
        // The day is stored as its number, left-aligned in the field. An abbreviation that is not
        // recognised gives nothing, and the caller asks again.
        if (const int day = day_abbreviation_parse(workspace, typed); day != no_weekday)
            return padded(std::to_string(day), width);
        return std::nullopt;
    case Display::period: return period_parse(workspace.settings(), typed);
    default: break;
    }
    // Padding comes first, so that there is a first character to turn back into its stored letter.
    std::string value = padded(typed, width);
    value.front() =
        letter_internalize(workspace.console().texts(), value.front(), letters_of(field));
    return value;
}

}  // namespace kadro::records
