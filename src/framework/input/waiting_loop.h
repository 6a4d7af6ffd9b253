// The wait for input: it takes the window's events and turns them into key codes.
#pragma once

#include "framework/console.h"
#include "framework/screen/screen_presenter.h"

#include <deque>
#include <optional>

namespace kadro {

class FieldEditor;

/// What a screen waits for.
struct InputRequest {
    /// The field in the current window, or the one cell of the caret; of length 0 for neither.
    int row = 0;
    int column = 0;
    int length = 0;
    FieldEditor* editor = nullptr;
    DragHandler* drag = nullptr;
};

/// Re-entrant: screen options and drag handlers run inside a wait, and may wait themselves.
class WaitingLoop {
public:
    explicit WaitingLoop(Console& console) : console_(console) {}

    KeyPress event_wait(const InputRequest& request);
    KeyPress event_poll();

    std::deque<Key> queued_keys;
    MouseRequest click;
    ScrollRequest scroll;

private:
    /// One wait, and what the mouse is in the middle of.
    struct Wait {
        const InputRequest& request;
        bool polling = false;
        /// The click that waits for the release, while a drag handler listens.
        std::optional<MouseRequest> withheld;
        /// Where the window that is being moved was taken by its top frame.
        std::optional<MouseRequest> grip;
    };

    void present(const Wait& wait);
    KeyPress dispatch(const Event& event, Wait& wait);
    KeyPress handle(const KeyPressed& pressed, Wait& wait);
    KeyPress handle(const MouseAction& action, Wait& wait);
    KeyPress handle(const CommandChosen& chosen, Wait& wait);
    KeyPress handle(const MenuItemHovered& hovered, Wait& wait);
    KeyPress handle(const ToolButtonHovered& hovered, Wait& wait);
    KeyPress handle(const Scrolled& scrolled, Wait& wait);
    KeyPress handle(const Resized& resized, Wait& wait);
    KeyPress handle(const CloseRequested& close, Wait& wait);

    Key command_message_route(int id);
    Key mouse_click_handle(CellPosition cell, Wait& wait);
    Key mouse_release_handle(CellPosition cell, Wait& wait);
    void mouse_move_handle(CellPosition cell, const Wait& wait);

    Console& console_;
    /// While a menu points at an item of a function key, the key that the screen had highlighted.
    std::optional<Key> highlight_under_menu_;
};

/// The key that an item or a button with an id from 5000 on stands for.
constexpr Key function_item_key(int id) {
    constexpr int ids_per_bar = 50;
    return function_key((id - command::first_function) % ids_per_bar);
}

}  // namespace kadro
