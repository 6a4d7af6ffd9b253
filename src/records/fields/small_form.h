// A form of a few one-line fields that are typed over in place and scroll sideways together.
#pragma once

#include <string>
#include <vector>

#include "framework/input/key.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// In the current text window.
struct SmallForm {
    struct Line {
        int row = 0;
        std::string text;
    };

    /// What Up in the first field and Down in the last one do.
    enum class Ends { wrap, leave };

    /// At least one; all texts have the same length.
    std::vector<Line> fields;
    int column = 1;
    int visible_width = 1;
    Ends ends = Ends::wrap;

    // The cursor, from 0, and the number of characters scrolled out on the left.
    int field = 0;
    int position = 0;
    int scroll = 0;
};

void small_form_draw(Console& console, const SmallForm& form);

/// Puts the cursor where the last click was; false when that was not on or beside a field.
bool small_form_mouse_pick(Console& console, SmallForm& form);

/// Ends with Escape, a function key, a click outside the form, or Up or Down at its ends.
Key small_form_input(Console& console, SmallForm& form);

}  // namespace kadro::records
