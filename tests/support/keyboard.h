// Which key a user presses to get a character or a key code.
#pragma once

#include "platform/events.h"

namespace kadro {

/// A Key of the framework.
struct KeyCode {
    template <class Key>
    requires std::is_enum_v<Key> KeyCode(Key key) : value(static_cast<int>(key)) {}

    int value;
};

KeyPressed key_typing(char32_t character);

/// Throws a ScriptFailure for the codes that no key gives, such as a click's.
KeyPressed key_giving(KeyCode key);

}  // namespace kadro
