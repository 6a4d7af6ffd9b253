// Draws the interactive timetable from its state.
#pragma once

namespace kadro::timetable_screens {

struct InteractiveState;

/// The screen row of the first visible planning line.
inline constexpr int first_line_row = 4;

/// How many planning lines have room above the detail window.
int visible_lines_compute(const InteractiveState& state);

/// The columns of a planning line that the timetable windows, the recent lessons and the scroll
/// bar leave free.
int free_line_width(const InteractiveState& state);

/// Clears the screen, and shows menu, header and key bar and the empty windows.
void interactive_frame_show(InteractiveState& state);

/// The period header, the planning lines with their marks and the cursor, the scroll bar, the
/// recent lessons and the timetable windows. The screen's loop calls it before every input, so a
/// command needs it only before it waits for the user itself.
void interactive_screen_redraw(InteractiveState& state);

}  // namespace kadro::timetable_screens
