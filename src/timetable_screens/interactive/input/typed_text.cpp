/*
 * Interprets the text typed at the cursor according to its area: a kind letter, a name or number,
 * or a cell command. Each path gives back the key to go on with. `Key::none` keeps the cursor in
 * place, after a failure or a command that is complete in itself, while the user's own key lets
 * the movement follow an accepted entry.
 */
#include "timetable_screens/interactive/input/typed_text.h"

#include "data_format/text.h"
#include "timetable_screens/interactive/commands/placing.h"
#include "timetable_screens/interactive/commands/removal.h"
#include "timetable_screens/interactive/lines/lesson_block.h"
#include "timetable_screens/interactive/lines/line_kinds.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/moves/swap_mark.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/element_search.h"
#include "timetable_screens/window/lesson_strip.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

// A new kind empties the line of its element; the letter of the present kind leaves the line
// untouched.
bool kind_letter_apply(InteractiveState& state, char letter) {
    const std::optional<LineKind> kind = line_kind_of_letter(state.console, letter);
    if (!kind)
        state.message_show(interactive_msg::kind_letters);
    else if (*kind != state.line().kind)
        state.line() = {*kind};
    return kind.has_value();
}

// Decides only where the search begins. Lesson lines, like the other kinds not named here, begin
// with the subjects.
ElementKind kind_searched_first(LineKind kind) {
    switch (kind) {
    case LineKind::separator:
    case LineKind::school_class: return ElementKind::school_class;
    case LineKind::teacher: return ElementKind::teacher;
    case LineKind::room: return ElementKind::room;
    default: return ElementKind::subject;
    }
}

/// Only a subject line takes a subject.
bool element_name_take(InteractiveState& state, std::string_view text) {
    const LineKind kind = state.line().kind;
    const engine::ElementRef element =
        element_search_all_kinds(state.workbench, kind_searched_first(kind), text);
    // A subject found from a lesson line, for instance, is refused, whereas a room found from a
    // teacher line is accepted and may turn that line into a room line.
    if (!element || (element.kind == ElementKind::subject && kind != LineKind::subject))
        return false;
    line_element_take(state, element);
    return true;
}

bool element_name_apply(InteractiveState& state, std::string_view text) {
    const bool found = element_name_take(state, text);
    if (!found)
        state.message_show(key_not_defined_message, {.text = text});
    return found;
}

/// Digits that are no lesson's number may still be the key of a room or a class.
bool lesson_number_apply(InteractiveState& state, std::string_view text) {
    // The callers have ruled out blank text and anything but digits and blanks, so `std::stoi` has
    // a digit to read.
    const int number = std::stoi(blanks_squeeze(text));
    if (const engine::LessonId lesson = engine::lesson_search(state.model, number)) {
        lesson_block_show(state, lesson);
        return true;
    }
    state.message_show(interactive_msg::no_such_lesson, {.numbers = {number}});
    element_name_take(state, text);
    return false;
}

bool number_or_name_apply(InteractiveState& state, std::string_view text) {
    const bool is_number =
        std::ranges::all_of(text, [](char c) { return is_digit(c) || c == ' '; });
    // On a period or a lesson line, "12" means lesson 12; in the name of a room line it is
    // searched as a key.
    const bool takes_numbers = state.cursor.on_period() || state.line().kind == LineKind::lesson;
    return is_number && takes_numbers ? lesson_number_apply(state, text)
                                      : element_name_apply(state, text);
}

Key cell_input_apply(InteractiveState& state, std::string_view text, Key key) {
    // After a removal the cursor steps right whatever key ended the input, so that repeated blanks
    // clear one period after another.
    if (is_blank(text))
        return lesson_remove_prompt(state) ? Key::right : Key::none;
    // The commands come before the strip and the names, so in a cell "X" always places the current
    // lesson and is never searched as a key.
    if (text == "X" || text == "x")
        lesson_place_prompt(state, engine::ClassCollision::refused);
    else if (text == "&")
        lesson_place_prompt(state, engine::ClassCollision::accepted);
    else if (text == "+")
        swap_mark_apply(state);
    else if (!cell_lessons_strip_key(state.workbench, state.cursor_place(), Key::none, text))
        return number_or_name_apply(state, text) ? key : Key::none;
    return Key::none;
}

}  // namespace

// The area is tested before blankness, because a blank means something different in each: in a
// cell it removes one lesson, in the name field the placements of the line.
Key interactive_typed_text_apply(InteractiveState& state, std::string_view text, Key key) {
    if (state.cursor.on_period())
        return cell_input_apply(state, text, key);
    if (state.cursor.area() == PeriodCursor::Area::kind)
        return kind_letter_apply(state, text.front()) ? key : Key::none;
    if (!is_blank(text))
        return number_or_name_apply(state, text) ? key : Key::none;
    line_placements_remove(state);
    return Key::none;
}

void line_element_take(InteractiveState& state, engine::ElementRef element) {
    PlanningList& lines = state.lines;
    if (!element || state.line().element == element)
        return;
    // Only visible lines are searched, so the list need not scroll; the end of the range is one
    // past the last of them. If none shows the element, the current line is overwritten and loses
    // what it showed.
    if (const int line = lines.find(element, lines.first_visible(), lines.last_visible() + 1);
        line >= 0)
        lines.cursor_move(line);
    else
        state.line() = PlanningLine::of(element);
}

}  // namespace kadro::timetable_screens
