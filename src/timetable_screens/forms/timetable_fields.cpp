/*
 * Builds form fields that edit a value of the caller in place: each `FormField` holds a show and
 * an edit callback that refer to the value, so the value and the workbench or console must outlive
 * the field. An element is typed as text and looked up at once, when it is shown and when its
 * input is confirmed. A display mode is asked as one letter beside a box of the possible ones. A
 * control sequence is a plain text field whose edit callback is wrapped to handle F4.
 */
#include "timetable_screens/forms/timetable_fields.h"

#include "data_format/text.h"
#include "framework/input/asked_field.h"
#include "framework/print/printer_menus.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/element_search.h"
#include "timetable_screens/window/messages.h"

namespace kadro::timetable_screens {
namespace {

constexpr int sequence_name_width = 5;

/// The box of display-mode letters opens at one place, whichever form asks the letter, so that the
/// user finds it where he saw it last.
constexpr CellPosition mode_letters_corner{.row = 15, .column = 53};

// The box is still open on return. `display_mode_field` closes it through `window_slot::message`
// once the letter has been read.
void mode_letters_show(Console& console, ElementKind timetable_kind) {
    using enum CellDisplayMode;
    BoxRequest box{.kind = BoxKind::show_only,
                   .row = mode_letters_corner.row,
                   .column = mode_letters_corner.column,
                   .title = window_msg::info_title};
    // The mode that shows the timetable's own kind is left out: in the timetable of a class, a
    // cell has no need to name that class.
    for (const CellDisplayMode mode : {classes, subjects, teachers, rooms, requests})
        if (kind_shown_by(mode) != timetable_kind)
            box.messages.push_back(display_mode_legend(mode));
    const WindowScope scope(console.windows());
    console.message_show(box);
}

}  // namespace

FormField element_key_field(Workbench& workbench, std::function<ElementKind()> kind,
                            ElementChoice& choice) {
    // A text that counts from the element found last is replaced by the key that it led to.
    const auto resolve = [&workbench, &choice, kind](const std::string& text) {
        // The choice is assigned only after a hit, so a failed search leaves both its text and its
        // element untouched, and the callers decide what that means.
        const engine::ElementRef found = element_search(workbench, kind(), text);
        // Showing the form resolves the text again. Were "+1" kept as typed, each redraw would
        // count one further from the element found last; the key leads to the same element each
        // time.
        const bool relative = text.starts_with('+') || text.starts_with('-');
        if (found)
            choice = {relative ? workbench.model().element(found)->key : text, found};
        return static_cast<bool>(found);
    };
    const auto show = [&workbench, &choice, resolve](int row, int column) {
        // The text may stop naming an element when `kind` changes through another field. It stays
        // visible for correction, but the old element, perhaps of another kind, must not survive.
        if (!resolve(choice.text))
            choice.element = {};
        workbench.console().field_show(choice.text, row, column, key_width);
    };
    const auto edit = [&workbench, &choice, kind, resolve](int row, int column) {
        Console& console = workbench.console();
        // Input goes into a padded copy, so the choice changes only through `resolve`.
        std::string text = padded(choice.text, key_width);
        // Other element fields may have searched since this one was shown. Without this, "+1"
        // would count from their element instead of the one in this field.
        element_search_start_set(workbench, choice.element);
        // A key is looked for only when it is confirmed: Escape leaves the choice as it was.
        return field_asked_until_right(console, text, row, column, {.lower_case = true},
                                       [&](std::string& typed, Key key) {
                                           // The order matters: `resolve` is not reached on
                                           // Escape, and on a hit it has already stored the
                                           // choice. With no element of the kind, no text could
                                           // ever be found, so whatever was typed is let through
                                           // and the user is not caught in the field.
                                           if (key == Key::escape || resolve(typed) ||
                                               workbench.model().count(kind()) == 0)
                                               return true;
                                           console.message_show(key_not_defined_message,
                                                                BoxKind::notice, {.text = typed});
                                           return false;
                                       })
            .raw_key;
    };
    // This calls `kind` before the field is returned, so whatever it reads must be set by then.
    if (!resolve(choice.text))
        choice.element = {};
    return {.width = key_width, .show = show, .edit = edit};
}

FormField element_key_field(Workbench& workbench, ElementKind kind, ElementChoice& choice) {
    return element_key_field(
        workbench, [kind] { return kind; }, choice);
}

FormField display_mode_field(Console& console, ElementKind timetable_kind, CellDisplayMode& mode) {
    const auto show = [&](int row, int column) {
        console.field_show(std::string{display_mode_letter(console, mode)}, row, column, 1);
    };
    // `timetable_kind` is copied because it is a parameter by value and gone when the field is
    // used; `console` and `mode` are references to objects of the caller.
    const auto edit = [&, timetable_kind](int row, int column) {
        mode_letters_show(console, timetable_kind);
        std::string letter{display_mode_letter(console, mode)};
        const Key key = console.field_input(letter, row, column).raw_key;
        // Closed whichever key ended the input, before the form goes on to another field.
        console.windows().text_window_close(window_slot::message);
        mode = display_mode_from_letter(console, letter.front(), mode);
        return key;
    };
    return {.width = 1, .show = show, .edit = edit};
}

FormField control_sequence_field(Workbench& workbench, std::string& name) {
    FormField field = text_field(workbench.console(), name, sequence_name_width);
    // The capture moves the old callback into the new one before the assignment replaces it, so
    // the wrapper calls the plain text input and not itself.
    field.edit = [&, edit = std::move(field.edit)](int row, int column) {
        for (;;) {
            if (const Key key = edit(row, column); key != Key::f4)
                return key;
            // Leaving the list without a choice keeps the name. Either way the loop edits the
            // field again, so F4 never reaches the form as a leaving key.
            name = user_sequence_choose(workbench.printer()).value_or(name);
        }
    };
    return field;
}

}  // namespace kadro::timetable_screens
