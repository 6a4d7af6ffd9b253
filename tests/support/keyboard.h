// Which key a user presses to get a character or a key code.
#pragma once

#include "framework/input/key.h"

namespace kadro {

KeyPressed key_typing(char32_t character);

/// Throws a ScriptFailure for the codes that no key gives, such as a click's.
KeyPressed key_giving(Key key);

}  // namespace kadro
