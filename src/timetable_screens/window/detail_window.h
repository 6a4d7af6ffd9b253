// The window below the timetables that tells all about the cell under the cursor.
#pragma once

#include "framework/screen/text_windows.h"
#include "timetable_screens/window/cell_text.h"

namespace kadro::timetable_screens {

class Workbench;

/// No call changes the current text window. Others may borrow the window for a list: its lines are
/// the rows from 2 on.
class DetailWindow {
public:
    static constexpr int slot = 6;
    /// As a `WindowRequest::row`: its lower frame on the fifth row from the bottom, over the help
    /// line and the key bar.
    static constexpr int row = -5;

    /// Its place with this many lines, across the screen: what stands above it asks the screen
    /// what that leaves free.
    static WindowRequest place(int lines, int screen_columns) {
        return {
            .slot = slot, .row = row, .column = 1, .height = lines, .width = screen_columns - 2};
    }

    explicit DetailWindow(Workbench& workbench) : workbench_(workbench) {}

    void detail_window_open(int lines);
    void detail_window_close();
    int lines() const { return lines_; }

    /// Describes the lesson in a cell, or else the element, which may also be a subject; with it
    /// come the strip of the cell's lessons and the reason why there is no school at the period.
    /// False when the window was left as it is.
    bool lesson_detail_show(CellPlace place);

    /// Empties the window.
    void detail_lines_clear();
    /// The next so many calls of `lesson_detail_show` leave the window as it is; 0 ends that.
    void hold(int calls) { held_calls_ = calls; }

private:
    Workbench& workbench_;
    int lines_ = 0;
    int held_calls_ = 0;
};

}  // namespace kadro::timetable_screens
