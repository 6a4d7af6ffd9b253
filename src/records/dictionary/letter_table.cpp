/*
 * Translates between the letters kept in the data and those the user sees, taking the user's
 * letter from the first character of a message text. One table serves both directions: outward the
 * stored letter is compared, inward the first character of the row's text. A missing or empty text
 * falls back to the stored letter.
 */
#include "records/dictionary/letter_table.h"

#include "data_format/letters.h"
#include "framework/text/message_texts.h"

namespace kadro::records {

namespace {

struct LetterRow {
    LetterClass letters;
    char internal;
    int text;  ///< begins with the user's letter
};

// The class is part of the search: 'H' stands here twice, with text 367 as element_kind and 419 as
// weekly_periods.
constexpr LetterRow letter_table[] = {
    {LetterClass::yes_no, '1', 400},         {LetterClass::yes_no, '0', 401},
    {LetterClass::element_kind, 'F', 372},   {LetterClass::element_kind, 'K', 369},
    {LetterClass::element_kind, 'L', 370},   {LetterClass::element_kind, 'R', 371},
    {LetterClass::element_kind, 'U', 368},   {LetterClass::element_kind, 'H', 367},
    {LetterClass::weekly_periods, 'H', 419}, {LetterClass::value_kind, 'S', 13210},
    {LetterClass::value_kind, 'W', 13211},   {LetterClass::value_kind, 'A', 13212},
};

char localised(const MessageTexts& texts, const LetterRow& row) {
    const std::string text = texts.message_text_get(row.text).value_or("");
    return text.empty() ? row.internal : text.front();
}

}  // namespace

char letter_localize(const MessageTexts& texts, char letter, LetterClass letters) {
    for (const LetterRow& row : letter_table)
        if (row.letters == letters && row.internal == char_upper(letter))
            return localised(texts, row);
    return letter;
}

// The first matching row wins, so two texts of one class must not begin with the same letter. Only
// the typed letter is raised to upper case, so the texts must begin with capitals.
char letter_internalize(const MessageTexts& texts, char letter, LetterClass letters) {
    for (const LetterRow& row : letter_table)
        if (row.letters == letters && localised(texts, row) == char_upper(letter))
            return row.internal;
    return letter;
}

int kind_letter_text(ElementKind kind) {
    for (const LetterRow& row : letter_table)
        if (row.letters == LetterClass::element_kind && row.internal == letter_of(kind))
            return row.text;
    return 0;
}

}  // namespace kadro::records
