// The pages that explain the keys of a screen.
#pragma once

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

/// Shows up to four lines of each message of the range. Escape ends, any other key turns the page.
void key_help_page_show(Console& console, int first_message, int last_message);

}  // namespace kadro::timetable_screens
