/*
 * Shows a range of messages page by page in the help window, filling each page from row 2 and
 * waiting for a key before the next.
 */
#include "timetable_screens/help/key_help_page.h"

#include "framework/console.h"
#include "framework/messages.h"

namespace kadro::timetable_screens {

void key_help_page_show(Console& console, int first_message, int last_message) {
    constexpr int lines_per_message = 4;
    constexpr int last_starting_row = 18;
    const OpenWindow page(console.windows(),
                          {.slot = window_slot::help,
                           .height = 20,
                           .width = 78,
                           .title = console.message_line(framework_msg::help_title)});
    // Counts on across the pages, so each page starts with the message that the last one had no
    // room for. The first page is shown even for an empty range.
    int message = first_message;
    do {
        // Both loops advance the row, which leaves a blank one between messages: two lines at rows
        // 2 and 3 put the next message at row 5.
        console.windows().text_window_blank(window_slot::help);
        for (int row = 2; row <= last_starting_row && message <= last_message; ++row, ++message)
            for (int line = 1;
                 line <= lines_per_message && console.texts().message_text_get(message, line);
                 ++line)
                console.window_text_show(console.message_line(message, {}, line), row++, 2,
                                         Colour::normal, TextFlow::prose);
    } while (console.key_wait().key != Key::escape && message <= last_message);
}

}  // namespace kadro::timetable_screens
