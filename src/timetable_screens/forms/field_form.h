// The small input forms of main menu II: a table of labels and fields, edited in the current
// window.
#pragma once

#include "framework/input/field.h"
#include "framework/text/placeholders.h"

#include <functional>
#include <span>
#include <string>

namespace kadro {
class Console;
class SchoolCalendar;
}  // namespace kadro

namespace kadro::timetable_screens {

/// How one value is shown and edited. It refers to the value, which changes as the field is left.
struct FormField {
    int width = 0;
    std::function<void(int row, int column)> show{};
    /// Gives the key that left the field, with Enter as `Key::enter`.
    std::function<Key(int row, int column)> edit{};
    bool enter_ends_form = false;
};

FormField text_field(Console& console, std::string& text, int width, FieldOptions options = {});
/// Digits. The caller brings the number into its range when the form has ended.
FormField number_field(Console& console, int& number, int width);
/// One letter, the first of "yes" or of "no". Its label belongs behind it.
FormField yes_no_field(Console& console, bool& answer);
/// A school day as a date, or the letter of a week type.
FormField day_field(Console& console, const SchoolCalendar& calendar, int& day);

/// `check` runs after every input but one that Escape ended, for a field that Escape leaves as it
/// was. When it answers false, the field is edited again.
FormField checked_field(FormField field, std::function<bool()> check);
/// A text field whose check runs whichever key ended its input, Escape too, as it keeps what was
/// typed. Asked again, Ctrl+U puts back the text from before the refused one.
FormField checked_text_field(Console& console, std::string& text, int width,
                             std::function<bool()> check);

enum class LabelPlace {
    before,  ///< the label starts at the column, and the value follows its text
    behind,  ///< the value starts at the column, and the label follows after a blank
};

struct FieldFormEntry {
    int label = 0;  ///< a message; 0 for none
    int row = 0;
    int column = 0;
    FormField field{};  ///< none for a row that is only a label
    LabelPlace label_place = LabelPlace::before;
    Colour label_colour = Colour::normal;
    MessageArguments arguments{};
};

/// Shows the form without waiting.
void field_form_show(Console& console, std::span<const FieldFormEntry> form);

/// Edits field after field, round and round. Returns the key that ended the form: F6 or a later
/// function key (`Key::confirm` among them); Escape, also for a click outside the window; or Enter
/// in a form of one field and in a field that ends its form. The form is shown anew after each
/// field, which may have changed others.
Key field_form_run(Console& console, std::span<const FieldFormEntry> form);

}  // namespace kadro::timetable_screens
