// Qt's key events as the platform's.
#pragma once

#include "platform/events.h"

#include <optional>

class QKeyEvent;

namespace kadro {

/// Nothing for a modifier alone, and for combinations with Alt, which belong to the menus.
std::optional<KeyPressed> key_pressed_of(const QKeyEvent& event);

}  // namespace kadro
