// The list that F1 opens: every function of the current screen, with its help.
#pragma once

#include "framework/input/key.h"

namespace kadro {

class Console;

/// The key that was chosen or pressed in the list; `Key::none` when it was just closed.
Key function_key_list_show(Console& console);

}  // namespace kadro
