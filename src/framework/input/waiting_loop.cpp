/*
 * Waits for input and turns the window's events into key codes. event_wait alternates present and
 * dispatch until a handler gives something other than Key::none, while event_poll takes just the
 * events that are there. What belongs to one wait is kept in its own Wait, so a nested wait has
 * its own grip and withheld click. queued_keys, click and scroll are shared by all waits, so a
 * nested wait can overwrite the details behind Key::click and Key::scroll.
 */
#include "framework/input/waiting_loop.h"

#include "framework/commands/screen_options.h"
#include "framework/input/field_editor.h"

#include <algorithm>
#include <utility>

namespace kadro {
namespace {

// Ids below this belong to buttons, whose keys the presenter knows.
constexpr int first_menu_command = 100;

/// The prompt window shows its two answers at the left of two of its rows.
constexpr int confirm_row = 2;
constexpr int cancel_row = 4;
constexpr int answer_first_column = 2;
constexpr int answer_last_column = 4;

// A click beside the answers gives Key::none, so the wait goes on.
Key prompt_window_key(const MouseRequest& click) {
    if (click.column < answer_first_column || click.column > answer_last_column)
        return Key::none;
    return click.row == confirm_row  ? Key::confirm
           : click.row == cancel_row ? Key::escape
                                     : Key::none;
}

// The window must have a scroll bar; the caller checks that.
int scroll_delta(const Scrolled& scrolled, const TextWindow& window) {
    const ScrollRange& range = *window.scroll_bar;
    // At least 1, so that paging still moves in a very low window. A framed window of height 12
    // pages by 7 rows.
    const int page = std::max(window.framed() ? window.area.height - 5 : range.row_count - 1, 1);
    switch (scrolled.kind) {
    case Scrolled::Kind::line_up: return -1;
    case Scrolled::Kind::line_down: return 1;
    case Scrolled::Kind::page_up: return -page;
    case Scrolled::Kind::page_down: return page;
    case Scrolled::Kind::to_position: break;
    }
    // The bar reports an absolute place, and the caller needs a difference: 40 with the bar at 25
    // gives 15.
    return scrolled.position - range.position;
}

}  // namespace

KeyPress WaitingLoop::event_wait(const InputRequest& request) {
    KeyPress press;
    // Queued keys go ahead of a waiting command. Either one ends the wait before anything is
    // presented or an event is read.
    if (!queued_keys.empty()) {
        press.key = queued_keys.front();
        queued_keys.pop_front();
    } else if (console_.commands_.waiting) {
        press.key = Key::escape;
    }

    Wait wait{request};
    while (press.key == Key::none) {
        present(wait);
        press = dispatch(console_.platform_.window().event_wait(), wait);
    }
    // Key::confirm has the value of F8, so F8 removes the buttons too, whether typed or queued.
    if (press.key == Key::confirm || press.key == Key::escape)
        console_.prompt_buttons_remove();
    return press;
}

KeyPress WaitingLoop::event_poll() {
    const InputRequest nothing;
    Wait wait{.request = nothing, .polling = true};
    present(wait);
    // Stops at the first event that gives a key; those behind it are left for the next call.
    while (const std::optional<Event> event = console_.platform_.window().event_poll())
        if (const KeyPress press = dispatch(*event, wait); press.key != Key::none)
            return press;
    return {};
}

void WaitingLoop::present(const Wait& wait) {
    InputState input{.moving_window = wait.grip ? wait.grip->window : whole_screen};
    if (wait.request.length > 0) {
        // Reckoned anew each time: the field's window may just have been moved.
        const CellArea area = console_.windows_.field_area(wait.request.row, wait.request.column,
                                                           wait.request.length);
        const FieldEditor* const editor = wait.request.editor;
        input.field = area;
        input.text = editor ? editor->shown() : "";
        input.caret = {area.row, area.column + (editor ? editor->caret() : 0)};
    }
    console_.presenter_->present(input);
}

KeyPress WaitingLoop::dispatch(const Event& event, Wait& wait) {
    // An event type added to Event needs a handle overload of its own here.
    return std::visit([&](const auto& alternative) { return handle(alternative, wait); }, event);
}

KeyPress WaitingLoop::handle(const KeyPressed& pressed, Wait& wait) {
    if (pressed.key == PhysicalKey::print_screen) {
        if (console_.hooks_.screen_print && !wait.polling)
            console_.hooks_.screen_print(console_.presenter_->rows_as_text());
        return {};
    }
    // An editor uses up typed characters itself, so only a key comes back. Without one, the caller
    // gets the character in the KeyPress.
    if (wait.request.editor)
        return {wait.request.editor->key_handle(pressed, console_.platform_.window())};
    return key_translate(pressed);
}

KeyPress WaitingLoop::handle(const MouseAction& action, Wait& wait) {
    switch (action.kind) {
    case MouseAction::Kind::left_press: return {mouse_click_handle(action.cell, wait)};
    case MouseAction::Kind::left_release: return {mouse_release_handle(action.cell, wait)};
    case MouseAction::Kind::move: mouse_move_handle(action.cell, wait); return {};
    case MouseAction::Kind::right_press: break;
    }
    // A drag that has picked something up is finished by the release of the left button alone.
    return {wait.withheld ? Key::none : Key::escape};
}

KeyPress WaitingLoop::handle(const CommandChosen& chosen, Wait&) {
    return {command_message_route(chosen.id)};
}

KeyPress WaitingLoop::handle(const MenuItemHovered& hovered, Wait&) {
    FunctionKeyBar& bar = console_.key_bar_;
    if (hovered.id > command::first_function) {
        // Saved on the first function item alone. Moving on to a second item would otherwise save
        // the menu's own highlight as the screen's.
        if (!highlight_under_menu_)
            highlight_under_menu_ = bar.highlighted();
        bar.function_key_highlight(function_item_key(hovered.id));
    } else if (highlight_under_menu_) {
        // The menu no longer points at a function key: the screen's own highlight comes back.
        bar.function_key_highlight(*std::exchange(highlight_under_menu_, std::nullopt));
    }
    return {};
}

KeyPress WaitingLoop::handle(const ToolButtonHovered& hovered, Wait&) {
    console_.presenter_->button_hint_show(hovered.id);
    return {};
}

KeyPress WaitingLoop::handle(const Scrolled& scrolled, Wait&) {
    const int slot = scrolled.scroll_bar;
    const TextWindow& window = console_.windows_.text_window_record_get(slot);
    // The event may name a window that is closed or has no bar; it is then ignored.
    if (!console_.windows_.text_window_is_open(slot) || !window.scroll_bar)
        return {};
    const ScrollRange& range = *window.scroll_bar;
    const int wanted = range.position + scroll_delta(scrolled, window);
    // The minimum is applied last and so wins if the range is empty. At 95 of at most 100, a page
    // of 10 gives a delta of 5. The range itself is not moved here, and a delta of 0 is still
    // reported.
    const int position = std::max(std::min(wanted, range.maximum), range.minimum);
    scroll = {.window = slot, .delta = position - range.position};
    return {Key::scroll};
}

KeyPress WaitingLoop::handle(const Resized&, Wait& wait) {
    // With the same number of rows the screen is still right, and typing need not be interrupted.
    const int rows_before = console_.rows();
    console_.grid_fit();
    if (console_.rows() == rows_before)
        return {};
    // Left set, this makes later calls of event_wait give Escape at once, so that surrounding
    // waits end as well. A poll reports nothing itself and leaves the flag for the next wait.
    console_.commands_.waiting = true;
    return {wait.polling ? Key::none : Key::escape};
}

KeyPress WaitingLoop::handle(const CloseRequested&, Wait&) {
    // The command is kept in commands_; Escape merely ends the wait.
    console_.commands_.post(command::window_close);
    return {Key::escape};
}

Key WaitingLoop::command_message_route(int id) {
    if (id < first_menu_command)
        return console_.presenter_->button_key(id);
    // Ids repeat in groups of 50, one for each bar: offsets 3 and 53 from command::first_function
    // both give F3.
    if (id >= command::first_function)
        return function_item_key(id);
    if (is_screen_option(id)) {
        const WindowScope scope(console_.windows_);
        screen_option_command(console_, id);
        console_.commands_.waiting = true;
    } else {
        console_.commands_.post(id);
    }
    return Key::escape;
}

Key WaitingLoop::mouse_click_handle(CellPosition cell, Wait& wait) {
    const MouseRequest press = console_.windows_.cell_locate(cell);
    // The top frame takes hold of the window for a move. A poll cannot follow one, since its Wait
    // is gone when it returns.
    if (press.window != whole_screen && press.row == 1) {
        if (!wait.polling)
            wait.grip = press;
        return Key::none;
    }
    // Tested ahead of the drag handler, so the prompt answers on the press even while a handler
    // listens.
    if (press.window == window_slot::prompt)
        return prompt_window_key(press);
    // Key::click from the key bar means that no key of it was hit.
    if (press.window == whole_screen)
        if (const Key key = console_.key_bar_.mouse_click_to_key(cell); key != Key::click)
            return key;

    if (wait.request.drag) {
        wait.withheld = press;
        wait.request.drag->mouse_drag_arm(press);
        return Key::none;
    }
    click = press;
    return Key::click;
}

void WaitingLoop::mouse_move_handle(CellPosition cell, const Wait& wait) {
    TextWindows& windows = console_.windows_;
    if (wait.grip) {
        // Keeps the gripped cell under the pointer: gripped at column 5 with the pointer at screen
        // column 30, the window starts at column 26.
        windows.window_move(wait.grip->window, {cell.row, cell.column - wait.grip->column + 1});
    } else if (wait.withheld) {
        const WindowScope scope(windows);
        wait.request.drag->mouse_drag_track(windows.cell_locate(cell));
    }
}

Key WaitingLoop::mouse_release_handle(CellPosition cell, Wait& wait) {
    wait.grip.reset();
    const std::optional<MouseRequest> press = std::exchange(wait.withheld, std::nullopt);
    // Nothing was withheld: the release ends a window move, or a click that was already dealt with
    // on the press.
    if (!press)
        return Key::none;
    const WindowScope scope(console_.windows_);
    if (wait.request.drag->mouse_drag_drop(console_.windows_.cell_locate(cell)))
        return Key::dropped;
    // The click counts where the button went down, even if the pointer has moved since.
    click = *press;
    return Key::click;
}

}  // namespace kadro
