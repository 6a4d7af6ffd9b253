// The text of a field while it is being typed in.
#pragma once

#include "framework/input/field.h"

#include <string>
#include <string_view>

namespace kadro {

class Window;

/// The first character typed replaces the whole text; once the caret has moved, characters are
/// inserted. The field itself changes only in `field_edit_store`.
class FieldEditor {
public:
    FieldEditor(std::string_view text, const FieldOptions& options, bool lower_case_allowed);

    /// The key that ends the input, or `Key::none` when the editor has used the keystroke.
    Key key_handle(const KeyPressed& pressed, Window& clipboard);

    /// What the field's cells show.
    std::string shown() const;
    /// From 0; as large as the length when the last column has been typed.
    int caret() const { return caret_; }

    /// Copies the text back, and gives the highest column that was typed or changed.
    int field_edit_store(std::string& field) const;

private:
    int length() const;
    Key character_type(char character);
    Key delete_handle();
    Key caret_move(Key direction);
    bool shortcut_handle(char32_t character, Window& clipboard);
    void paste(std::string_view text);
    Key cleared();

    std::string original_;
    std::string earlier_;  ///< What Ctrl+U puts back.
    std::string text_;     ///< Without the blanks that fill the field.
    const FieldOptions& options_;
    bool keeps_case_;
    int caret_ = 0;
    int typed_to_ = 0;
    bool untouched_ = true;
};

}  // namespace kadro
