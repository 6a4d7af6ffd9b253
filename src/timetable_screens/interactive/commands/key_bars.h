// The three rows of function keys of the interactive timetable, with their help texts.
#pragma once

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

void interactive_key_bars_show(Console& console);

}  // namespace kadro::timetable_screens
