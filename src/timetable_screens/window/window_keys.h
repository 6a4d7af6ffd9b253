// Input at the cursor of the timetable windows: the keys that mean the same on every screen.
#pragma once

#include "framework/input/field.h"
#include "timetable_screens/window/timetable_window.h"

#include <optional>
#include <string>

namespace kadro::timetable_screens {

struct WindowInput {
    /// The key that is left for the screen to act on, with Enter as `Key::enter`; `Key::none` when
    /// the windows used it.
    Key key = Key::none;
    /// What was typed into the cell, and nothing more. The key is then always left to the screen.
    std::string typed;
    /// The cursor went to another period or window: see `TimetableWindowSet::cursor`.
    bool moved = false;
    /// The dimensions form was shown. The screen is to be built anew, and its windows opened again.
    bool resized = false;
};

class WindowKeys {
public:
    explicit WindowKeys(TimetableWindowSet& windows) : windows_(windows) {}

    /// Draws the windows, waits for one input at the cursor and acts on it: arrows, Enter, paging,
    /// clicks on the windows, the strip of a cell's lessons, F2, F3 and Ctrl-F10. Paging beyond the
    /// day's first or last period is left to the screen.
    WindowInput timetable_window_keys(DragHandler* drag = nullptr);

    /// Acts on a key as if it had been pressed at the cursor.
    WindowInput key_act(Key key);

private:
    void news_show();
    WindowInput cursor_input(DragHandler* drag);
    bool cursor_move(Key key);
    bool page_move(int direction);
    void window_move(int direction);
    void day_move(int direction);
    void period_move(int direction);

    TimetableWindowSet& windows_;
    std::optional<CellDisplayMode> mode_told_;
    engine::ElementRef element_told_;
};

}  // namespace kadro::timetable_screens
