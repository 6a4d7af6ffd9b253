/*
 * Builds input fields as pairs of functions, one to show and one to edit, and runs a form made of
 * them. The fields hold references to the caller's variables and write to them during editing, so
 * these must outlive the form, and leaving with Escape does not undo fields already changed.
 * Drawing the form also works out where each field stands. The run then edits one field at a time,
 * draws everything again and lets the returned key choose the next field or the end.
 */
#include "timetable_screens/forms/field_form.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "framework/messages.h"
#include "framework/text/placeholders.h"

#include <vector>

namespace kadro::timetable_screens {
namespace {

char answer_letter(Console& console, bool answer) {
    return console.message_text_copy(answer ? framework_msg::yes_answer : framework_msg::no_answer)
        .front();
}

/// A field with the column at which it stands.
struct PlacedField {
    // Points into the caller's form, which must stay in place while the placed fields are used.
    const FormField* field;
    int row;
    int column;
};

std::vector<PlacedField> form_draw(Console& console, std::span<const FieldFormEntry> form) {
    std::vector<PlacedField> fields;
    for (const FieldFormEntry& entry : form) {
        // A window text: its numbers stand at the right of their places, so that one digit
        // leaves no blank before what follows ("(4 - 9)").
        const std::string label =
            entry.label == 0
                ? ""
                : text_placeholders_fill(
                      underscores_blanked(console.message_text_copy(entry.label)), entry.arguments);
        const bool label_first = entry.label_place == LabelPlace::before;
        // A label before its field pushes the field right by its own length: in column 5, a label
        // of 6 characters puts the field in column 11. A label after it leaves one blank: a field
        // of width 3 in column 5 has its label in column 9.
        console.window_text_show(label, entry.row,
                                 entry.column + (label_first ? 0 : entry.field.width + 1),
                                 entry.label_colour, TextFlow::prose);
        // An entry without an edit function is a mere label: its field is neither shown nor
        // visited.
        if (!entry.field.edit)
            continue;
        fields.push_back(
            {&entry.field, entry.row, entry.column + (label_first ? length_of(label) : 0)});
        entry.field.show(entry.row, fields.back().column);
    }
    return fields;
}

/// A field of one character is hit anywhere in its row.
std::size_t field_clicked(std::span<const PlacedField> fields, const MouseRequest& click,
                          std::size_t otherwise) {
    std::size_t found = otherwise;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const auto& [field, row, column] = fields[index];
        // The cell just after the field counts as well: a field of width 3 in column 11 is hit
        // from 11 to 14.
        if (row == click.row && click.column >= column && click.column <= column + field->width)
            return index;
        // Only remembered, since a direct hit on a later field of the same row must win. If there
        // is none, the last field of one character in the row is taken, and without any,
        // `otherwise`.
        if (row == click.row && field->width == 1)
            found = index;
    }
    return found;
}

}  // namespace

FormField text_field(Console& console, std::string& text, int width, FieldOptions options) {
    // Padded here for the first showing and again before each edit, as the caller may have set the
    // text in between. `width` is captured by value because the parameter is gone when the
    // functions run.
    text = padded(text, width);
    return {.width = width,
            // A text runs on from word to word, as it was typed.
            .show =
                [&, width](int row, int column) {
                    console.field_show(text, row, column, width, Colour::normal, TextFlow::prose);
                },
            .edit =
                [&, width, options](int row, int column) {
                    text = padded(text, width);
                    return field_asked_until_right(console, text, row, column, options,
                                                   any_text_taken)
                        .raw_key;
                }};
}

FormField number_field(Console& console, int& number, int width) {
    const auto show = [&, width](int row, int column) {
        console.field_show(std::to_string(number), row, column, width);
    };
    const auto edit = [&, width](int row, int column) {
        std::string typed = number_left_format(number, width);
        const FieldResult input = console.field_input(typed, row, column);
        // Without a change the number is left alone and not read back from its text form.
        if (input.changed())
            number = decimal_parse(typed);
        return input.raw_key;
    };
    return {.width = width, .show = show, .edit = edit};
}

FormField yes_no_field(Console& console, bool& answer) {
    const auto show = [&](int row, int column) {
        console.field_show(std::string{answer_letter(console, answer)}, row, column, 1);
    };
    const auto edit = [&](int row, int column) {
        // Asks again until the first character is one of the two answer letters, in either case. A
        // wrong letter is replaced by that of the present answer, and Escape leaves the answer as
        // it was.
        for (;;) {
            std::string typed{answer_letter(console, answer)};
            const Key key = console.field_input(typed, row, column, {.auto_exit = true}).raw_key;
            if (key == Key::escape)
                return key;
            for (const bool candidate : {true, false}) {
                if (char_upper(typed.front()) == answer_letter(console, candidate)) {
                    answer = candidate;
                    return key;
                }
            }
        }
    };
    return {.width = 1, .show = show, .edit = edit};
}

FormField day_field(Console& console, const SchoolCalendar& calendar, int& day) {
    // The text of day 1 serves as the measure for every day.
    return {.width = length_of(school_day_text(console, calendar, 1)),
            .show =
                [&](int row, int column) {
                    school_day_show(console, calendar, day, row, column, DayForm::long_text);
                },
            .edit =
                [&](int row, int column) {
                    const DayInput input = school_day_input(console, calendar, day, row, column);
                    // The day is stored whatever key ended the input. Right is passed on as Enter,
                    // so in a form it moves on, or ends the form, just as Enter does.
                    day = input.day;
                    return input.key == Key::right ? Key::enter : input.key;
                }};
}

FormField checked_field(FormField field, std::function<bool()> check) {
    // Wraps the old edit function, moved into the new one. The field is edited again until the
    // check accepts it; Escape leaves without a check, so a rejected value can remain in the
    // variable.
    field.edit = [edit = std::move(field.edit), check = std::move(check)](int row, int column) {
        for (;;)
            if (const Key key = edit(row, column); key == Key::escape || check())
                return key;
    };
    return field;
}

FormField checked_text_field(Console& console, std::string& text, int width,
                             std::function<bool()> check) {
    FormField field = text_field(console, text, width);
    field.edit = [&console, &text, width, check = std::move(check)](int row, int column) {
        text = padded(text, width);
        // The check reads the text where the form keeps it.
        return field_asked_until_right(console, text, row, column, {},
                                       [&](std::string& typed, Key) {
                                           // Here the check runs as part of the input, not after
                                           // it as in `checked_field`, so the typed text must be
                                           // copied first. A rejected text therefore already
                                           // stands in the caller's variable.
                                           text = typed;
                                           return check();
                                       })
            .raw_key;
    };
    return field;
}

void field_form_show(Console& console, std::span<const FieldFormEntry> form) {
    form_draw(console, form);
}

Key field_form_run(Console& console, std::span<const FieldFormEntry> form) {
    const std::vector<PlacedField> fields = form_draw(console, form);
    const int window = console.windows().current();
    // A form without fields returns Escape at once.
    for (std::size_t current = 0; !fields.empty();) {
        const auto& [field, row, column] = fields[current];
        const Key key = field->edit(row, column);
        // A click in another window counts as Escape.
        if (key == Key::escape || (key == Key::click && console.click().window != window))
            break;
        // An edit may have changed what other fields show, so the whole form is drawn again before
        // the next field or the end.
        form_draw(console, form);
        // Relies on the order of the `Key` values: those from F6 up end the form and are returned.
        // Enter ends it only in a form of one field or where the field says so; elsewhere it moves
        // on.
        if (key >= Key::f6 || (key == Key::enter && (fields.size() == 1 || field->enter_ends_form)))
            return key;
        if (key == Key::click)
            current = field_clicked(fields, console.click(), current);
        else if (key < Key::enter)
            current -= current > 0 ? 1 : 0;
        else
            current = (current + 1) % fields.size();
    }
    return Key::escape;
}

}  // namespace kadro::timetable_screens
