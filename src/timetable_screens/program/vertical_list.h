// A menu on the character screen, one command to a row.
#pragma once

#include <span>

namespace kadro::timetable_screens {

class Workbench;

struct ListEntry {
    enum class Kind {
        title,  ///< as the first entry: the screen's header
        plain,
        confirmed,  ///< taken only when its text, asked as a question, is answered yes
        disabled,
    };

    int text = 0;
    int command = 0;
    Kind kind = Kind::plain;
};

/// The command of the entry taken, or `command::none`. The cursor starts on the entry of
/// `preset_command`.
int vertical_list_run(Workbench& workbench, std::span<const ListEntry> entries,
                      int preset_command = 0);

}  // namespace kadro::timetable_screens
