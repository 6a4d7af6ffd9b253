// Help texts that are shown together, because one explains the letters or signs of the other.
#pragma once

#include "framework/text/placeholders.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// The help window with that text and those related to it, at the foot of the screen unless a row
/// is given. Numbers below 1000 are no help texts and show nothing.
void help_window_show(Console& console, int number, const MessageArguments& arguments = {},
                      int row = 0);

/// Makes F2 show the related texts too. A module calls it once, at its start.
void related_helps_install(Console& console);

}  // namespace kadro::records
