/*
 * Reads one key at a cell and reduces it to a movement plus, for a typed character, the character
 * itself.
 */
#include "records/fields/character_input.h"

#include "data_format/letters.h"
#include "framework/console.h"

namespace kadro::records {

CharacterInput character_input(Console& console, int row, int column, LetterCase letters) {
    const auto [key, character] = console.key_read(row, column);
    if (key != Key::character)
        return {key == Key::enter ? Key::right : key, std::nullopt};
    // Backspace arrives as a character, but only moves left and types nothing.
    if (character == '\b')
        return {Key::left, std::nullopt};
    // Lower case needs both the caller's and the configuration's consent.
    const bool keeps_case =
        letters == LetterCase::as_typed && console.configuration().lower_case_input;
    return {Key::right, keeps_case ? character : char_upper(character)};
}

}  // namespace kadro::records
