/*
 * Puts up a button for the length of some work and tells the work whether to stop. Each poll that
 * falls on a tick of ticker_ reads the waiting keys; a stop, once seen, stays set and ends the
 * polling.
 */
#include "framework/input/stop_button.h"

#include "data_format/text.h"
#include "framework/console.h"

namespace kadro {
namespace {

constexpr CellPosition lower_right{.row = -6, .column = -1};

}  // namespace

StopButton::StopButton(Console& console, int message, Key key)
    : console_(console), key_(key), ticker_(console.platform().clock()) {
    const std::string label(trimmed(console.message_line(message)));
    console.button_show({.id = screen_button::stop,
                         .label = label,
                         .position = lower_right,
                         .width = length_of(label) + screen_button::label_margins,
                         .key = key});
}

StopButton::~StopButton() {
    console_.button_remove(screen_button::stop);
}

bool StopButton::stop_button_poll() {
    if (stop_requested_ || !ticker_.ticked())
        return stop_requested_;
    // Other keys read on the way to a stop key are discarded.
    for (Key key; !stop_requested_ && (key = console_.key_poll().key) != Key::none;)
        stop_requested_ = key == key_ || key == Key::escape;
    if (stop_requested_)
        console_.button_remove(screen_button::stop);
    return stop_requested_;
}

}  // namespace kadro
