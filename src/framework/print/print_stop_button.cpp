/*
 * Shows a stop button while a long print runs and asks for Escape, at most once per tick of a
 * one-second ticker; the button lasts as long as the object.
 */
#include "framework/print/print_stop_button.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/messages.h"

namespace kadro {
namespace {

constexpr CellPosition place{.row = -4, .column = -3};

}  // namespace

PrintStopButton::PrintStopButton(Console& console)
    : console_(console), ticker_(console.platform().clock()) {
    // Uses up the current second, so a print that ends within it never shows the button.
    ticker_.ticked();
}

PrintStopButton::~PrintStopButton() {
    console_.button_remove(screen_button::print_stop);
}

bool PrintStopButton::print_stop_button_check() {
    if (!ticker_.ticked())
        return false;
    const std::string label = console_.message_line(print_msg::stop_print);
    // Shown again at each tick, before the key is looked at. The button stands for Escape, so one
    // comparison covers both mouse and keyboard.
    console_.button_show({.id = screen_button::print_stop,
                          .label = label,
                          .position = place,
                          .width = length_of(label) + screen_button::label_margins,
                          .key = Key::escape});
    return console_.key_poll().key == Key::escape;
}

}  // namespace kadro
