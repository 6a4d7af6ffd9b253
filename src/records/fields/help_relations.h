// Help texts that are shown together, because one explains the letters or signs of the other.
#pragma once

#include "framework/text/placeholders.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// How long a help window with related texts stays. One text alone always stays until the next
/// input, so that it can be read while typing.
enum class HelpWindowEnd {
    after_a_key,      ///< The next key only closes the window: it covers much of the screen.
    with_next_input,  ///< For an editor that shows its help beside its own input.
};

/// The help window with that text and those related to it, at the foot of the screen unless a row
/// is given. Numbers below 1000 are no help texts and show nothing.
void help_window_show(Console& console, int number, const MessageArguments& arguments = {},
                      int row = 0, HelpWindowEnd end = HelpWindowEnd::after_a_key);

/// Makes F2 show the related texts too. A module calls it once, at its start.
void related_helps_install(Console& console);

}  // namespace kadro::records
