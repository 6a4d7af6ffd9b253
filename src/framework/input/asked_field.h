// A field that is asked until what is typed into it may stay, for every list, form and window.
#pragma once

#include "framework/input/field.h"

#include <functional>
#include <string>

namespace kadro {

class Console;

/// Whether the typed text may stay, perhaps tidied in place. A refusal has said why.
using FieldTake = std::function<bool(std::string& typed, Key key)>;

/// Asks for `text` until `take` keeps what was typed or the text is left as it was. A refused text
/// stays on the screen to be corrected, and Ctrl+U puts back the text from before it. Escape
/// leaves the field as it was before it was entered, whatever was typed meanwhile.
FieldResult field_asked_until_right(Console& console, std::string& text, int row, int column,
                                    const FieldOptions& options, const FieldTake& take);

/// For a field that takes whatever is typed, and only gives it up on Escape.
inline bool any_text_taken(std::string&, Key) {
    return true;
}

}  // namespace kadro
