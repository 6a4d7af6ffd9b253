// A field that is asked until what is typed into it may stay, for every list, form and window.
#pragma once

#include "framework/input/field.h"

#include <functional>
#include <string>

namespace kadro {

class Console;

/// Whether the typed text may stay, perhaps tidied in place. A refusal has said why.
using FieldTake = std::function<bool(std::string& typed, Key key)>;

/// Asks for `text` until `take` keeps what was typed or the text is left as it was. Whatever key
/// ends the input, Escape too, what was typed is checked as on Enter. A refused text stays on the
/// screen to be corrected, and Ctrl+U puts back the text from before it. Only a menu command
/// chosen while typing leaves the field as it was.
FieldResult field_asked_until_right(Console& console, std::string& text, int row, int column,
                                    const FieldOptions& options, const FieldTake& take);

/// For a field that takes whatever is typed.
inline bool any_text_taken(std::string&, Key) {
    return true;
}

}  // namespace kadro
