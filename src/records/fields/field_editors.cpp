/*
 * Shows and edits dates and decimal values, and asks for single fields in small windows. Date and
 * fraction input share `converted_input`, which edits a displayed copy and writes the record's
 * field only once the text converts; each then shows the field again in its normal form. The
 * window functions share `prompted`, which draws the prompt and runs the input it is given.
 */
#include "records/fields/field_editors.h"

#include <functional>
#include <optional>

#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "records/checks/messages.h"
#include "records/entry/message_line.h"
#include "records/fields/date_text.h"
#include "records/fields/fraction_text.h"

namespace kadro::records {
namespace {

constexpr int prompt_row = 2;
constexpr int prompt_field_column = 3;

/// Gives the stored form of a typed text, or nothing when it has none.
using Conversion = std::function<std::optional<std::string>(std::string_view typed)>;

/// What Escape does to the text typed into a field.
enum class OnEscape { checks, gives_up };

/// Edits `shown` until it converts or is left as it was, whichever key ends the input, unless
/// Escape gives up what was typed. `refusal` says why a text does not convert.
FieldResult converted_input(Console& console, std::string& field, const std::string& shown, int row,
                            int column, const FieldOptions& options, const Conversion& convert,
                            const std::function<void(std::string_view typed)>& refusal,
                            OnEscape on_escape = OnEscape::checks) {
    std::string text = shown;
    // Kept for the comparison at the end, since the callback overwrites `field`.
    const std::string before = field;
    FieldResult result = field_asked_until_right(
        console, text, row, column, options, [&](std::string& typed, Key key) {
            // Ends the input before any conversion, so `field` keeps its stored value.
            if (key == Key::escape && on_escape == OnEscape::gives_up)
                return true;
            if (const std::optional<std::string> stored = convert(typed)) {
                field = *stored;
                return true;
            }
            // `field` is still untouched here, so the next attempt is completed from the stored
            // date and not from a refused one.
            refusal(typed);
            return false;
        });
    // Change is judged by the stored form, not by the typing: entering the same date in a shorter
    // way reports 0.
    result.changed_to = field != before ? length_of(field) : 0;
    return result;
}

/// Runs an input of that width in a window of its own, before the prompt.
auto prompted(Console& console, int slot, int width, int prompt, auto input) {
    const std::string label = console.message_line(prompt);
    // The window closes when this function returns, which is after `input` has finished.
    const OpenWindow window(
        console.windows(),
        {.slot = slot, .row = -6, .column = -5, .width = length_of(label) + width + 3});
    // The prompt stands to the right of the field, one column apart: a field of width 6 fills
    // columns 3 to 8 and the prompt starts at 10.
    console.window_text_show(label, prompt_row, prompt_field_column + width + 1, Colour::normal,
                             TextFlow::prose);
    return input();
}

}  // namespace

// For a length of 4 with 2 decimals, a refused "123.4" is a number, so the message names 99.99 as
// the limit; a refused "5A" gets the message for text that is not numeric.
void fraction_refusal_show(Console& console, std::string_view typed, int length, int decimals) {
    if (fraction_text_is_number(typed))
        field_message_show(console, check_msg::value_out_of_range,
                           text_argument(fraction_largest_text(length, decimals)));
    else
        field_message_show(console, check_msg::not_numeric);
}

void date_field_show(Console& console, std::string_view field, int row, int column, Colour colour) {
    console.field_show(date_text_format(field), row, column, date_text_width, colour);
}

FieldResult date_field_input(Console& console, std::string& field, int row, int column,
                             std::string_view school_year_begin, const FieldOptions& options) {
    const FieldResult result = converted_input(
        console, field, date_text_format(field), row, column, options,
        [&](std::string_view typed) -> std::optional<std::string> {
            // Has to come before the parsing, which finds no digits in a blank text and would
            // refuse it. Whatever follows the leading blank is dropped.
            if (typed.front() == ' ')
                return std::string(date_field_width, ' ');
            return date_text_parse(typed, field, school_year_begin);
        },
        [&](std::string_view) { field_message_show(console, check_msg::not_numeric); },
        OnEscape::gives_up);
    // Replaces the typed text on the screen, be it one given up with Escape or a short one such as
    // "5.3", by the full stored date.
    date_field_show(console, field, row, column, options.colour);
    return result;
}

void fraction_field_show(Console& console, std::string_view field, int row, int column,
                         int decimals, Colour colour) {
    console.field_show(fraction_field_format(field, decimals), row, column, length_of(field) + 1,
                       colour);
}

FieldResult fraction_field_input(Console& console, std::string& field, int row, int column,
                                 int decimals, const FieldOptions& options) {
    // The field's own length sets the number of places, so it must arrive at full width. With
    // length 4 and 2 decimals, "1.5" is stored as "0150".
    const int length = length_of(field);
    const FieldResult result = converted_input(
        console, field, fraction_field_format(field, decimals), row, column, options,
        [&](std::string_view typed) { return fraction_text_parse(typed, length, decimals); },
        [&](std::string_view typed) { fraction_refusal_show(console, typed, length, decimals); });
    fraction_field_show(console, field, row, column, decimals, options.colour);
    return result;
}

FieldResult field_input_window(Console& console, int slot, std::string& field, int prompt,
                               const FieldOptions& options) {
    // The text is edited in place without conversion; the field's current length sets the width.
    return prompted(console, slot, length_of(field), prompt, [&] {
        return console.field_input(field, prompt_row, prompt_field_column, options);
    });
}

Key day_input_window(Console& console, int slot, const SchoolCalendar& calendar, std::string& field,
                     int prompt) {
    const int stored = calendar.date_to_school_day(field);
    // A stored text that is no school day starts the input at day 1.
    const int first = stored == no_school_day ? 1 : stored;
    const int width = length_of(school_day_text(console, calendar, first));
    const auto [day, key] = prompted(console, slot, width, prompt, [&] {
        return school_day_input(console, calendar, first, prompt_row, prompt_field_column);
    });
    // Escape, or a day without a date, leaves the field as it was. Any other key stores the day
    // shown, even if the field held no school day before.
    if (const std::optional<Date> date = calendar.school_day(day).date; date && key != Key::escape)
        field = date_key(*date);
    return key;
}

}  // namespace kadro::records
