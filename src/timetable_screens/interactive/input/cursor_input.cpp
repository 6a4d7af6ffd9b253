#include "timetable_screens/interactive/input/cursor_input.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "timetable_screens/help/key_help_page.h"
#include "timetable_screens/interactive/input/clicks.h"
#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/messages.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/detail_window.h"
#include "timetable_screens/window/element_info.h"

#include <utility>

namespace kadro::timetable_screens {
namespace {

/// The element's info window ends within the zoom, above its lower frame, and so leaves the key
/// bar's help line free.
constexpr int info_row = DetailWindow::row - 1;

/// In the timetable window the days are columns and the periods rows.
constexpr std::pair<Key, Key> window_key_meanings[] = {
    {Key::right, Key::control_plus},  {Key::left, Key::control_minus},
    {Key::down, Key::right},          {Key::up, Key::left},
    {Key::page_up, control_key('A')}, {Key::page_down, control_key('B')},
};

/// Beyond the first and the last period of a day lie the lines above and below.
Key window_key_remap(Key key, const engine::PeriodEntry& period) {
    for (const auto& [pressed, meant] : window_key_meanings)
        if (key == pressed) {
            key = meant;
            break;
        }
    if (key == control_key('A') && period.first_of_day)
        return Key::up;
    return key == control_key('B') && period.last_of_day ? Key::down : key;
}

/// 0 for none.
int prompt_of(const InteractiveState& state) {
    const PlanningLine& line = state.line();
    if (state.cursor.area() == PeriodCursor::Area::kind)
        return 0;
    if (state.cursor.area() == PeriodCursor::Area::name)
        return line.kind == LineKind::lesson ? interactive_msg::lesson_number_prompt
                                             : interactive_msg::element_name_prompt;
    if (line.has_timetable())
        return display_mode_prompt(state.options.mode_of(line.element.kind));
    if (line.kind == LineKind::unassigned_teacher)
        return interactive_msg::unassigned_teachers_prompt;
    return line.element ? interactive_msg::requests_prompt : 0;
}

FieldHelp key_help(Console& console) {
    return [&console] {
        key_help_page_show(console, interactive_msg::first_key_help,
                           interactive_msg::last_key_help);
        return false;
    };
}

}  // namespace

CursorInput::CursorInput(InteractiveState& state)
    : state_(state), window_keys_(state.windows), drag_(state) {}

CursorInput::Result CursorInput::interactive_cursor_input() {
    unplaced_list_age();
    if (!state_.line().has_timetable() || !state_.cursor.on_period())
        state_.window_mode = false;

    Result result = state_.window_mode ? window_input() : line_input();
    drag_.drag_cancel();
    // A drop runs inside the input, and what it had to say is still to be read.
    if (result.key != Key::dropped) {
        state_.console.windows().text_window_close(window_slot::message);
        state_.message_shown = false;
    }
    if (result.key == Key::shift_f10 && state_.origin == InteractiveOrigin::view)
        result.key = Key::escape;
    return result;
}

CursorInput::Result CursorInput::line_input() {
    Console& console = state_.console;
    state_.windows.detail().lesson_detail_show(state_.cursor_place());
    prompts_show();

    const WindowScope scope(console.windows(), whole_screen);
    const int row = first_line_row + state_.lines.current() - state_.lines.first_visible();
    const int column = state_.cursor.screen_column();
    const KeyPress press =
        console.key_read(row, column, {.help = key_help(console), .drag = &drag_});
    if (press.key != Key::character)
        return {press.key};
    if (state_.cursor.area() == PeriodCursor::Area::kind)
        return {Key::enter, {press.character}};
    return typing_continue(press.character, row, column);
}

/// The field opens only now, so that it hides no cells while the user just moves about.
CursorInput::Result CursorInput::typing_continue(char first_character, int row, int column) {
    Console& console = state_.console;
    std::string text(key_width, ' ');
    text[0] =
        console.configuration().lower_case_input ? first_character : char_upper(first_character);
    const FieldResult result = console.field_input(
        text, row, column, {.lower_case = true, .continues = true, .help = key_help(console)});
    if (is_blank(text) && first_character == ' ')
        return {result.raw_key, " "};
    return {result.raw_key, std::string(trimmed_right(text))};
}

CursorInput::Result CursorInput::window_input() {
    const WindowInput input = window_keys_.timetable_window_keys(&drag_);
    if (input.moved)
        cursor_to_window_cursor(state_);
    if (input.resized) {
        interactive_settings_store(state_);
        interactive_setup(state_);
    }
    return {window_key_remap(input.key, state_.model.periods[state_.period()]), input.typed};
}

/// The prompt and the element's info window are news only once, and give way to a message.
void CursorInput::prompts_show() {
    TextWindows& windows = state_.console.windows();
    const WindowScope scope(windows);
    windows.text_window_close(element_info_slot);
    if (state_.message_shown || state_.unplaced)
        return windows.text_window_raise(window_slot::message);

    const engine::ElementRef element = state_.line().element;
    if (const int prompt = prompt_of(state_); std::exchange(prompt_told_, prompt) != prompt)
        state_.workbench.status().prompt_show(prompt);
    else if (std::exchange(element_told_, element) != element)
        element_info_popup_show(state_.workbench, element, info_row, -5);
}

void CursorInput::unplaced_list_age() {
    if (state_.unplaced && state_.unplaced->inputs_left-- == 0)
        state_.unplaced.reset();
}

}  // namespace kadro::timetable_screens
