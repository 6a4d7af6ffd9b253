/*
 * Edits the text of one field in a buffer of its own. A keystroke enters through key_handle, and a
 * result other than Key::none ends the input. The steps share text_, caret_ and untouched_ and
 * rely on two rules: the caret does not pass the end of text_, and it is 0 while untouched_ holds.
 */
#include "framework/input/field_editor.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "platform/window.h"

#include <algorithm>
#include <utility>

namespace kadro {

// original_ keeps its trailing blanks because its size is the field's length. Members are
// initialised in the order of their declaration, so original_ must stay ahead of earlier_, and
// text_ ahead of caret_. The options are held by reference and must outlive the editor.
FieldEditor::FieldEditor(std::string_view text, const FieldOptions& options,
                         bool lower_case_allowed)
    : original_(text), earlier_(trimmed_right(options.earlier.value_or(original_))),
      text_(options.hidden ? "" : trimmed_right(text)), options_(options),
      keeps_case_(options.lower_case && lower_case_allowed),
      caret_(options.continues ? length_of(text_) : 0), untouched_(!options.continues) {}

int FieldEditor::length() const {
    return length_of(original_);
}

Key FieldEditor::key_handle(const KeyPressed& pressed, Window& clipboard) {
    // Comes before key_translate, which has a code for Ctrl+U and would let it end the input.
    if (pressed.key == PhysicalKey::character && pressed.modifier == Modifier::control &&
        shortcut_handle(pressed.character, clipboard))
        return Key::none;
    if (pressed.key == PhysicalKey::backspace) {
        if (caret_ > 0)
            text_.erase(--caret_, 1);
        return Key::none;
    }

    const KeyPress press = key_translate(pressed);
    const bool single_cell = length() == 1 && options_.auto_exit;
    switch (press.key) {
    case Key::character: return character_type(press.character);
    case Key::insert: return single_cell ? press.key : Key::none;
    case Key::delete_forward: return single_cell ? press.key : delete_handle();
    case Key::left:
    case Key::right: return pressed.key == PhysicalKey::tab ? press.key : caret_move(press.key);
    default: return press.key;
    }
}

Key FieldEditor::character_type(char character) {
    if (options_.clear_on_blank && character == ' ' && caret_ == 0)
        return cleared();
    if (caret_ >= length())
        return Key::enter;
    if (std::exchange(untouched_, false))
        text_.clear();
    text_.insert(caret_++, 1, keeps_case_ ? character : char_upper(character));
    // Inserting pushes the tail out of the field: X typed at caret 1 of a full ABCDE gives AXBCD.
    text_.resize(std::min(length_of(text_), length()));
    typed_to_ = std::max(typed_to_, caret_);
    return options_.auto_exit && caret_ == length() ? Key::enter : Key::none;
}

Key FieldEditor::delete_handle() {
    if (options_.clear_on_blank && caret_ == 0)
        return cleared();
    untouched_ = false;
    text_.erase(caret_, 1);
    return Key::none;
}

Key FieldEditor::cleared() {
    text_.clear();
    typed_to_ = std::max(typed_to_, 1);
    return Key::enter;
}

Key FieldEditor::caret_move(Key direction) {
    // With AB in a field of five, Right leaves from caret 2, behind the text; in a field of two it
    // leaves from 1.
    const bool leaves =
        direction == Key::left ? caret_ == 0 : caret_ >= std::min(length() - 1, length_of(text_));
    if (leaves || (options_.arrows_leave && untouched_))
        return direction;
    untouched_ = false;
    caret_ += direction == Key::left ? -1 : 1;
    return Key::none;
}

bool FieldEditor::shortcut_handle(char32_t character, Window& clipboard) {
    const char letter = char_upper(from_unicode(character).value_or(' '));
    // Ctrl+C is declined by the switch below after copying, and key_translate has no code for it,
    // so the input goes on.
    if ((letter == 'C' || letter == 'X') && !options_.hidden)
        clipboard.clipboard_set(to_utf8(text_));

    switch (letter) {
    case 'U':
        // Back to where the input began, so that the next character typed replaces the text again.
        text_ =
            options_.hidden ? "" : earlier_.substr(0, std::min(earlier_.size(), original_.size()));
        caret_ = options_.continues ? length_of(text_) : 0;
        typed_to_ = 0;
        untouched_ = !options_.continues;
        return true;
    case 'X':
        text_.clear();
        caret_ = 0;
        return true;
    case 'V': paste(from_utf8(clipboard.clipboard_text())); return true;
    default: return false;
    }
}

void FieldEditor::paste(std::string_view text) {
    for (const char character : text) {
        // A line break or other control character ends the paste. The key from character_type is
        // ignored, so pasting does not end the input, even with auto_exit.
        if (static_cast<unsigned char>(character) < ' ' || caret_ >= length())
            return;
        character_type(character);
    }
}

std::string FieldEditor::shown() const {
    const bool narrow = untouched_ && options_.shown_width > 0;
    return padded(options_.hidden ? "" : text_, narrow ? options_.shown_width : length());
}

int FieldEditor::field_edit_store(std::string& field) const {
    // A hidden field begins with an empty text_; storing that untyped would blank the caller's
    // value.
    if (options_.hidden && typed_to_ == 0)
        return 0;
    field = padded(text_, length());
    if (typed_to_ == 0 && field == padded(trimmed_right(original_), length()))
        return 0;
    int changed_to = std::max(typed_to_, 1);
    // Looks for text that an insertion has shifted: 9 typed at column 2 of 1234 gives 1923, and
    // the result is 4, not 2.
    for (int column = changed_to + 1; column <= length_of(text_); ++column)
        if (text_[column - 1] != original_[column - 1])
            changed_to = column;
    return changed_to;
}

}  // namespace kadro
