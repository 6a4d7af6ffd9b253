// Clicks, drags and scroll-bar actions in terms of text windows.
#pragma once

#include "platform/events.h"

namespace kadro {

/// Where the mouse was.
struct MouseRequest {
    int window = 0;  ///< The text window that shows the cell.
    int row = 0;     ///< In that window; its frame is row 1 and column 1.
    int column = 0;
    CellPosition screen;
};

struct ScrollRequest {
    int window = 0;
    int delta = 0;  ///< Rows; the position plus the delta lies within the bar's range.
};

/// Follows the left button during one input. The steps run inside the wait, and may draw, ask and
/// wait themselves. While a handler listens, a click is delivered when the button is released.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void mouse_drag_arm(const MouseRequest& press) = 0;
    virtual void mouse_drag_track(const MouseRequest& pointer) = 0;
    /// True when a drag was under way: the input then ends with `Key::dropped`, not with a click.
    virtual bool mouse_drag_drop(const MouseRequest& release) = 0;
};

}  // namespace kadro
