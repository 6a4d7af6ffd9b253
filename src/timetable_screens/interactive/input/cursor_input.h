// One input at the cursor of the interactive timetable, with the prompts that go with it.
#pragma once

#include "timetable_screens/interactive/input/lesson_drag.h"
#include "timetable_screens/window/window_keys.h"

#include <string>

namespace kadro::timetable_screens {

struct InteractiveState;

class CursorInput {
public:
    struct Result {
        Key key = Key::none;
        /// Empty when nothing was typed; one blank when only blanks were.
        std::string typed{};
    };

    explicit CursorInput(InteractiveState& state);

    /// On the cursor's planning line, or in the timetable window.
    Result interactive_cursor_input();

private:
    Result line_input();
    Result window_input();
    Result typing_continue(char first_character, int row, int column);
    void prompts_show();
    void unplaced_list_age();

    InteractiveState& state_;
    WindowKeys window_keys_;
    LessonDrag drag_;
    int prompt_told_ = 0;
    engine::ElementRef element_told_;
};

}  // namespace kadro::timetable_screens
