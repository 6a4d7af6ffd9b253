// Messages whose placeholders name objects of the timetable: as texts, on the status line and in
// boxes.
#pragma once

#include "engine/model/engine_host.h"
#include "framework/text/message_box.h"

#include <initializer_list>
#include <string>

namespace kadro::timetable_screens {

class Workbench;

/// The last three digits of a message's number say how much it matters.
constexpr int message_rank(int message) {
    constexpr int ranks = 1000;
    return message % ranks;
}
inline constexpr int first_warning_rank = 100;
inline constexpr int first_plain_rank = 300;

/// A message warns when the last three digits of its number lie between 100 and 299.
constexpr bool is_warning(int message) {
    return message_rank(message) >= first_warning_rank && message_rank(message) < first_plain_rank;
}

/// Below 300 in the last three digits, a message beeps and is boxed again each time it comes.
constexpr bool is_urgent(int message) {
    return message_rank(message) < first_plain_rank;
}

class StatusLine {
public:
    explicit StatusLine(Workbench& workbench) : workbench_(workbench) {}

    /// The values as the framework's boxes and texts take them.
    MessageArguments message_values_set(const engine::MessageValues& values) const;

    /// A line of a message with its placeholders filled, numbers at the left of their places. Runs
    /// of blanks are squeezed unless the text begins with two.
    std::string text(int message, const engine::MessageValues& values = {}, int line = 1,
                     Spacing spacing = Spacing::squeezed) const;

    /// Writes a message into the current window, and blanks the rest of the row. A warning stands
    /// out and beeps.
    void status_line_show(int message, const engine::MessageValues& values, int row,
                          int column = 1);

    /// A box of the desktop: a notice or a question.
    Answer ask(std::initializer_list<int> messages, BoxKind kind,
               const engine::MessageValues& values = {});

    /// A box at the lower right that stays while the user goes on, in `window_slot::message`. A
    /// warning beeps; any other message is not shown twice in a row.
    void message_box_warn(int message, const engine::MessageValues& values = {});

    /// A hint that nobody asked for, in the same window. It stays clear of the key bar.
    void prompt_show(int message);

    void warning_beep();

private:
    Workbench& workbench_;
    int last_boxed_ = 0;
};

}  // namespace kadro::timetable_screens
