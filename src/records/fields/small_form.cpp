/*
 * Runs an overtype editor over several lines that share one cursor position and one scroll offset.
 * The input loop redraws, waits for a key and applies it, until a key leaves the form; all state
 * lies in the form, so a later call goes on where the last one stopped.
 */
#include "records/fields/small_form.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/fields/character_input.h"

namespace kadro::records {
namespace {

int length(const SmallForm& form) {
    return length_of(form.fields.front().text);
}

int shown_width(const SmallForm& form) {
    return std::min(form.visible_width, length(form));
}

void cursor_put(SmallForm& form, int position) {
    form.position = std::clamp(position, 0, length(form) - 1);
    // Scrolls no further than needed to keep the cursor visible: with 10 columns shown, position
    // 12 forces a scroll between 3 and 12. A shown width of at least 1 keeps these limits in
    // order.
    form.scroll = std::clamp(form.scroll, form.position - shown_width(form) + 1, form.position);
}

/// False when the step leaves the form.
bool field_step(SmallForm& form, int direction) {
    const int count = static_cast<int>(form.fields.size());
    const int next = form.field + direction;
    if ((next < 0 || next == count) && form.ends == SmallForm::Ends::leave)
        return false;
    // Adding the count first keeps the remainder from going negative: in three fields, Up from 0
    // gives (-1 + 3) % 3 = 2.
    form.field = (next + count) % count;
    return true;
}

}  // namespace

void small_form_draw(Console& console, const SmallForm& form) {
    for (const SmallForm::Line& line : form.fields)
        console.field_show(columns_of(line.text, form.scroll + 1, shown_width(form)), line.row,
                           form.column, shown_width(form), Colour::normal, TextFlow::cells);
}

bool small_form_mouse_pick(Console& console, SmallForm& form) {
    const MouseRequest& click = console.click();
    const auto line = std::find_if(form.fields.begin(), form.fields.end(),
                                   [&](const auto& field) { return field.row == click.row; });
    // One column to either side still counts: -1 puts the cursor at the start of the text, and the
    // column just behind the shown part at its end, even when that is scrolled out of sight.
    const int offset = click.column - form.column;
    if (click.window != console.windows().current() || line == form.fields.end() || offset < -1 ||
        offset > shown_width(form))
        return false;

    form.field = static_cast<int>(line - form.fields.begin());
    if (offset < 0)
        cursor_put(form, 0);
    else
        cursor_put(form, offset == shown_width(form) ? length(form) : form.scroll + offset);
    return true;
}

Key small_form_input(Console& console, SmallForm& form) {
    for (;;) {
        small_form_draw(console, form);
        auto& [row, text] = form.fields[form.field];
        const auto [key, typed] = character_input(
            console, row, form.column + form.position - form.scroll, LetterCase::as_typed);
        if (typed)
            text[form.position] = *typed;

        switch (key) {
        case Key::click:
            if (!small_form_mouse_pick(console, form))
                return key;
            break;
        // Insert and delete both restore the length, on which the cursor limits depend; an insert
        // drops the last character.
        case Key::insert: text.insert(form.position, 1, ' ').pop_back(); break;
        case Key::delete_forward: text.erase(form.position, 1).push_back(' '); break;
        case Key::end: cursor_put(form, length(form)); break;
        case Key::home: cursor_put(form, 0); break;
        case Key::right: cursor_put(form, form.position + 1); break;
        case Key::left: cursor_put(form, form.position - 1); break;
        default:
            if (leaves_screen(key))
                return key;
            if (leads_down(key) && !field_step(form, 1))
                return Key::down;
            if (leads_up(key) && !field_step(form, -1))
                return Key::up;
        }
    }
}

}  // namespace kadro::records
