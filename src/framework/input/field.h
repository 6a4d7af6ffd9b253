// How a field takes input, and how the input ended.
#pragma once

#include "framework/input/key.h"
#include "framework/input/mouse.h"
#include "framework/screen/colour.h"

#include <functional>
#include <optional>
#include <string>

namespace kadro {

/// What F2 shows. True when it put a choice into the field, which ends the input as Enter does.
using FieldHelp = std::function<bool()>;

struct FieldOptions {
    /// Of the field once the input has ended.
    Colour colour = Colour::normal;
    /// Letters stay as typed, if the configuration allows it. Otherwise they become capitals.
    bool lower_case = false;
    /// The input ends as with Enter when the last column has been typed.
    bool auto_exit = false;
    /// A blank or Delete at the first column empties the field and ends the input as with Enter.
    bool clear_on_blank = false;
    /// Until something is typed, Left and Right end the input: for the cells of a grid.
    bool arrows_leave = false;
    /// Until then, only so many columns are shown: for cells that are narrower than their input.
    int shown_width = 0;
    /// The text is the beginning of what the user types: the caret starts behind it.
    bool continues = false;
    /// Shows blanks for what is typed.
    bool hidden = false;
    /// What Ctrl+U puts back when the field is asked again after a refused value: the text it had
    /// before that value was typed. Without it, Ctrl+U puts back the text the input began with.
    std::optional<std::string> earlier;
    /// F1 and F2 end the input like any function key, instead of giving help.
    bool passes_help_keys = false;
    /// Stands in for the help window of `Console::help_set`.
    FieldHelp help;
    DragHandler* drag = nullptr;
};

struct FieldResult {
    /// Enter arrives as `Key::right`: on to the next field.
    Key key = Key::none;
    /// The same, but Enter is `Key::enter`.
    Key raw_key = Key::none;
    /// The highest column that was typed or changed; 0 when the field was left alone.
    int changed_to = 0;

    bool changed() const { return changed_to > 0; }
};

}  // namespace kadro
