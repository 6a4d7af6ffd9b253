// The console's input: fields, single keys, help and push buttons.

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/field_editor.h"
#include "framework/input/waiting_loop.h"
#include "framework/keybar/function_key_list.h"
#include "framework/messages.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

constexpr int prompt_button_width = 12;

/// F1 of every row of the bar, and the one code beyond the three rows.
bool opens_function_list(Key key) {
    return key == Key::f1 || key == Key::shift_f1 || key == Key::control_f1 ||
           key == function_key_in_row(FunctionKeyBar::row_count, 1);
}

}  // namespace

// Pushed windows return and the field is uncovered before the wait, so that the user sees where
// the input goes. A help window closes after it, whatever key came. A request of length 0 has no
// field to uncover.
KeyPress Console::input_wait(const InputRequest& request) {
    windows_.pushed_windows_return();
    if (request.length > 0)
        windows_.field_uncover(windows_.field_area(request.row, request.column, request.length));
    const KeyPress press = loop_->event_wait(request);
    help_window_close();
    return press;
}

/// The key that is left when F1 and F2 have done their work; `Key::none` to wait again.
Key Console::help_keys_handle(Key key, const FieldOptions& options) {
    if (options.passes_help_keys)
        return key;
    // A loop, since the key chosen in the list may open the list again. An F2 chosen there goes on
    // to the help below.
    while (opens_function_list(key))
        key = function_key_list_show(*this);
    if (key != Key::f2)
        return key;
    // F2 of the Shift or Ctrl row that the bar shows.
    if (key_bar_.row_shown() > 0)
        return function_key_in_row(key_bar_.row_shown(), 2);
    if (field_help_show(options))
        return Key::enter;
    return Key::none;
}

bool Console::help_left_open(Key handled) const {
    // `Key::none` alone does not prove that a window stands: a help function may return false
    // without leaving one open.
    return handled == Key::none && help_window_open_;
}

bool Console::field_help_show(const FieldOptions& options) {
    const WindowScope scope(windows_);
    // The field's own help goes before the hook. Either one takes the place of the help text, even
    // when it returns false.
    if (const FieldHelp help = options.help ? options.help : hooks_.field_help)
        return help();
    const int text = texts_.exists(help_number_) ? help_number_ : framework_msg::general_help;
    help_window_show(std::span(&text, 1));
    return false;
}

FieldResult Console::field_input(std::string& text, int row, int column,
                                 const FieldOptions& options) {
    const int length = length_of(text);
    const int width = options.shown_width > 0 ? options.shown_width : length;
    const auto show = [&] {
        field_show(options.hidden ? "" : text, row, column, width, options.colour);
    };
    FieldResult result;
    // The editor gets no key while a help window that F2 left open stands, so that the key that
    // closes it, a typed letter too, changes nothing.
    for (bool closes_help = false; result.key == Key::none;) {
        show();
        FieldEditor editor(text, options, configuration_.lower_case_input);
        const Key key =
            input_wait({row, column, width, closes_help ? nullptr : &editor, options.drag}).key;
        // With a menu command waiting, what was typed is dropped and `text` stays. The maximum
        // keeps a change from an earlier round, such as one stored when F2 was pressed, if this
        // round changes nothing.
        if (!commands_.waiting)
            result.changed_to = std::max(result.changed_to, editor.field_edit_store(text));
        // After a drop the screen has been drawn anew, and the field's text is out of date.
        if (key != Key::dropped)
            show();
        // The key that closed the help window is swallowed, but a menu command chosen meanwhile
        // has to reach the caller.
        if (std::exchange(closes_help, false) && !commands_.waiting)
            continue;
        result.raw_key = help_keys_handle(key, options);
        // Enter leaves a field of some length as Right, while `raw_key` still tells of Enter. The
        // test is on the key as it was pressed, so the Enter that stands for a successful help
        // function is not turned into Right.
        result.key = key == Key::enter && length > 0 ? Key::right : result.raw_key;
        closes_help = help_left_open(result.raw_key);
    }
    return result;
}

KeyPress Console::key_read(int row, int column, const FieldOptions& options) {
    KeyPress press;
    for (bool closes_help = false; press.key == Key::none;) {
        press = input_wait({.row = row, .column = column, .length = 1, .drag = options.drag});
        // The emptied press passes through `help_keys_handle` as `Key::none`, so the loop waits
        // for another key.
        if (std::exchange(closes_help, false) && !commands_.waiting)
            press = {};
        press.key = help_keys_handle(press.key, options);
        closes_help = help_left_open(press.key);
    }
    return press;
}

KeyPress Console::key_wait() {
    KeyPress press;
    while (press.key == Key::none) {
        press = input_wait({});
        // F2 gets no treatment here, unlike in `key_read`, and goes back to the caller.
        while (opens_function_list(press.key))
            press.key = function_key_list_show(*this);
    }
    return press;
}

KeyPress Console::key_poll() {
    // Goes straight to the loop, past `input_wait`: an open help window stays open, and F1 comes
    // back as it is.
    return loop_->event_poll();
}

void Console::key_queue(Key key) {
    loop_->queued_keys.push_back(key);
}

void Console::key_queue_clear() {
    loop_->queued_keys.clear();
}

MouseRequest& Console::click() {
    return loop_->click;
}

const ScrollRequest& Console::scroll() const {
    return loop_->scroll;
}

void Console::button_show(const ScreenButton& button) {
    presenter_->button_show(button);
}

void Console::button_remove(int id) {
    presenter_->button_remove(id);
}

std::optional<ScreenButton> Console::button(int id) const {
    const ScreenButton* const shown = presenter_->button_find(id);
    return shown != nullptr ? std::optional(*shown) : std::nullopt;
}

void Console::prompt_buttons_show(int row, int column, const PromptLabels& labels) {
    prompt_buttons_remove();
    // With 80 columns `left` is at most 69, so a button 12 wide ends in column 80. `std::clamp`
    // needs limits in order, hence a screen at least as wide as the button.
    const int left = std::clamp(column - 2, 1, columns() - prompt_button_width + 1);
    // With 25 rows and a cancel button `top` is at most 22, which puts the cancel button, two rows
    // lower, in row 24. A lone confirm button may stand in row 24 itself.
    const int top = std::clamp(row + 1, 2, rows() - (labels.cancel_text != 0 ? 3 : 1));
    button_show({screen_button::prompt_confirm,
                 message_line(labels.confirm_text, {}, labels.confirm_line),
                 {top, left},
                 prompt_button_width,
                 Key::confirm});
    if (labels.cancel_text != 0)
        button_show({screen_button::prompt_cancel,
                     message_line(labels.cancel_text, {}, labels.cancel_line),
                     {top + 2, left},
                     prompt_button_width,
                     Key::escape});
}

void Console::prompt_buttons_place(int layout, int row_offset, int column_offset,
                                   const PromptLabels& labels) {
    const CellArea area = windows_.area_of(windows_.window_layout_get(layout));
    // A negative offset counts from the window's last column, any other from its first.
    // `prompt_buttons_show` then moves two columns left: a window from column 10 and an offset of
    // 2 give column 10.
    const int edge = column_offset < 0 ? area.last_column() : area.column;
    prompt_buttons_show(area.row + row_offset, edge + column_offset, labels);
}

void Console::prompt_buttons_beside(int layout, const PromptLabels& labels) {
    // `prompt_buttons_show` sets them off two columns to the left of the one it is given.
    constexpr int shift = 2;
    constexpr int gap = 1;
    const CellArea area = windows_.area_of(windows_.window_layout_get(layout));
    // On 80 columns, a window ending in column 60 gets its buttons in 62 to 73. One from 20 to 70
    // would need 72 to 83, so they go to its left, in 7 to 18, with column 19 free.
    const int right = area.last_column() + gap + 1;
    const int left = right + prompt_button_width - 1 <= columns()
                         ? right
                         : area.column - gap - prompt_button_width;
    prompt_buttons_show(area.row, left + shift, labels);
}

void Console::prompt_buttons_remove() {
    button_remove(screen_button::prompt_confirm);
    button_remove(screen_button::prompt_cancel);
}

void Console::help_window_show(std::span<const int> numbers, const MessageArguments& arguments,
                               int row) {
    constexpr int lines_per_text = 4;
    constexpr int help_width = 76;
    // Without the first text no window opens and the flag stays false, so no later key is
    // swallowed to close one. The other numbers are not checked.
    if (numbers.empty() || !texts_.exists(numbers.front()))
        return;
    const WindowScope scope(windows_);
    windows_.window_open_at({.slot = window_slot::help,
                             .row = row,
                             .height = lines_per_text * static_cast<int>(numbers.size()),
                             .width = help_width,
                             .title = message_line(framework_msg::help_title)});
    // The row runs on across the texts: the first fills rows 2 to 5, the second starts in row 6.
    int window_row = 2;
    for (const int number : numbers)
        for (int line = 1; line <= lines_per_text; ++line)
            window_message_show(number, window_row++, 2, Colour::normal, arguments, line);
    help_window_open_ = true;
}

void Console::help_window_close() {
    // The flag is cleared on the first call, so `input_wait` can call this after each wait,
    // whether or not a window stands.
    if (std::exchange(help_window_open_, false))
        windows_.text_window_close(window_slot::help);
}

void Console::help_line_show(std::string_view text) {
    // The row and column below count on the whole screen, not in the window in use.
    const WindowScope scope(windows_, whole_screen);
    field_show(text, help_line_row, 1, MessageTexts::longest_line, Colour::normal, TextFlow::prose);
}

void Console::field_help_line_show(int line_text, int help_number,
                                   const MessageArguments& arguments) {
    help_set(help_number);
    help_line_show(line_text > 0 ? message_line(line_text, arguments) : "");
}

}  // namespace kadro
