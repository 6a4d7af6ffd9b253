/*
 * Works backwards from a character or key code to the key press that yields it. key_typing maps
 * three control characters to their keys, while key_giving feeds candidate presses to
 * key_translate until one gives the wanted code.
 */
#include "support/keyboard.h"

#include "support/turns.h"

#include <string>

namespace kadro {

KeyPressed key_typing(char32_t character) {
    switch (character) {
    case '\n': return {PhysicalKey::enter};
    case '\t': return {PhysicalKey::tab};
    case '\b': return {PhysicalKey::backspace};
    default: return {.character = character};
    }
}

/// Tries the whole keyboard, so that the framework's key table is the only one.
KeyPressed key_giving(Key key) {
    // The order decides which press wins when several give the code: unmodified ones come first,
    // then Shift, then Control. Tab is passed over.
    for (const Modifier modifier : {Modifier::none, Modifier::shift, Modifier::control})
        for (int n = static_cast<int>(PhysicalKey::f11); n > 0; --n)
            if (const KeyPressed pressed{static_cast<PhysicalKey>(n), modifier};
                pressed.key != PhysicalKey::tab && key_translate(pressed).key == key)
                return pressed;
    for (const char32_t character : std::u32string_view(U"+-ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        if (const KeyPressed pressed{PhysicalKey::character, Modifier::control, character};
            key_translate(pressed).key == key)
            return pressed;
    throw ScriptFailure("No key gives the code " + std::to_string(static_cast<int>(key)) + '.');
}

}  // namespace kadro
