/*
 * Shows a four-line notice in a window of its own and returns once the wait for a key is over.
 */
#include "framework/text/language_notice.h"

#include "framework/console.h"
#include "framework/messages.h"

namespace kadro {

void language_notice_show(Console& console) {
    constexpr int lines = 4;
    const OpenWindow window(console.windows(),
                            {.slot = 18, .row = 15, .column = 41, .height = lines, .width = 36});
    for (int line = 1; line <= lines; ++line)
        console.window_message_show(framework_msg::language_notice, line + 1, 2, Colour::normal, {},
                                    line);
    console.key_wait();
}

}  // namespace kadro
