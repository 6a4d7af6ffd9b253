// What the user types on a planning line: a kind letter, a key, a lesson number or a cell command.
#pragma once

#include "engine/model/ids.h"
#include "framework/input/key.h"

#include <string_view>

namespace kadro::timetable_screens {

struct InteractiveState;

/// `text` is not empty, and a single blank stands for "remove". Gives the key to go on with: the
/// one that ended the input, another, or `Key::none`.
Key interactive_typed_text_apply(InteractiveState& state, std::string_view text, Key key);

/// The cursor goes to a visible line that shows the element; without one, its own line takes it.
void line_element_take(InteractiveState& state, engine::ElementRef element);

}  // namespace kadro::timetable_screens
