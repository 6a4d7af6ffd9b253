// Letters that the data keep in an internal form and the user reads and types in his language.
#pragma once

#include "records/dictionary/field_descriptor.h"

namespace kadro {
class MessageTexts;
}

namespace kadro::records {

/// '1' gives "S" among yes/no, 'U' gives "A" among the kinds. A letter that the class does not
/// hold comes back as it is.
char letter_localize(const MessageTexts& texts, char letter, LetterClass letters);
char letter_internalize(const MessageTexts& texts, char letter, LetterClass letters);

/// The text that names a kind and begins with the letter the user types for it; 0 for a kind
/// without one.
int kind_letter_text(ElementKind kind);

}  // namespace kadro::records
