// The character screen as a stack of text windows, and the layouts that remember their places.
#pragma once

#include "framework/input/mouse.h"
#include "framework/screen/text_window.h"

#include <array>
#include <map>

namespace kadro {

/// As a row or a column: in the middle of the screen. `centred - 4` is four rows above it.
inline constexpr int centred = 999;

/// The whole screen is window 0. It has no frame, and its row 1 is shown as the title.
inline constexpr int whole_screen = 0;

/// The windows that the framework itself uses.
namespace window_slot {
inline constexpr int prompt = 16;
inline constexpr int message = 21;
inline constexpr int notice = 24;
inline constexpr int help = 25;
inline constexpr int last = 25;
}  // namespace window_slot

/// A window's frame takes a row above its inside and one below, and a column on each side.
inline constexpr int window_frame = 2;

struct WindowRequest {
    /// 1 to 25. It chooses the colours; a window that is open in the slot is closed first.
    int slot = 1;
    /// Of the top left corner of the frame. 0 or less counts from the bottom or right edge.
    /// A window that would reach over an edge is moved in.
    int row = centred;
    int column = centred;
    /// Without the frame.
    int height = 1;
    int width = 1;
    std::string title;
    bool scroll_bar = false;
};

/// Output and input refer to the current window. A number above 25 counts as the whole screen.
class TextWindows {
public:
    static constexpr int fewest_rows = 25;
    static constexpr int most_rows = 40;

    TextWindows(const Palette& palette, ScreenStatus& status);

    int rows() const { return screen().area.height; }
    int columns() const { return screen().area.width; }
    void resize(int rows, int columns);
    /// Closes every window, blanks the screen and makes it current.
    void screen_clear();

    int current() const { return current_; }
    void select(int slot);
    /// The whole screen stands in for a window that is not open.
    const TextWindow& text_window_record_get(int slot) const;
    bool text_window_is_open(int slot) const;

    /// Where a window would open, with its frame.
    CellArea area_of(const WindowRequest& request) const;

    // A window reserves its place by the request that it opens with at its largest; the screens
    // laid out around it ask these what that leaves free, on the screen as it is now, and so
    // repeat none of its arithmetic.

    /// The rows above its upper frame.
    int rows_above(const WindowRequest& largest) const { return area_of(largest).row - 1; }
    /// The columns left of its left frame.
    int columns_left_of(const WindowRequest& largest) const { return area_of(largest).column - 1; }

    /// Opens a window on top of the others and makes it current.
    void window_open_at(const WindowRequest& request);
    /// Output to a closed window is dropped until another is selected.
    void text_window_close(int slot);
    void text_window_close() { text_window_close(current_); }
    void text_windows_close_all();
    void text_window_raise(int slot);
    void text_window_blank(int slot);
    void title_set(int slot, std::string title);
    /// A title that stands in the top frame from a column on, its blanks showing as the frame.
    void header_line_set(int slot, std::string text, int column);
    /// The layout that the window came from remembers the new place.
    void window_move(int slot, CellPosition corner);

    /// Shows, moves or removes the scroll bar of the current window.
    void scroll_bar_set(std::optional<ScrollRange> range);
    void window_scroll_set(int position);
    /// Lays a drawing over cells of the current window until that is blanked or closed.
    void overlay_add(Overlay overlay);

    /// Row and column count only the first time, so the place that the user chose survives.
    void window_layout_define(int layout, WindowRequest request);
    /// With the remembered place.
    WindowRequest window_layout_get(int layout) const;
    void window_layout_open(int layout);
    /// Defines and opens.
    void window_layout_open(int layout, WindowRequest request);
    /// Makes its window current and raises it.
    void window_layout_raise(int layout);
    void window_layout_select(int layout);
    void window_layout_close(int layout);
    void window_layouts_reset();

    /// Writes into the current window. A negative row counts from the bottom (-1 is the last), and
    /// a negative column from the right, so that the text ends there.
    void window_text_put(std::string_view text, int row, int column, Colour colour, TextFlow flow);
    /// Where a field of the current window lies on the screen, by the same rules.
    CellArea field_area(int row, int column, int length) const;
    /// Raises the current window over what covers the field; for a field of the whole screen, moves
    /// the covering windows aside until `pushed_windows_return`.
    void field_uncover(const CellArea& field);
    void pushed_windows_return();

    /// The window that shows a cell, and the cell's place in it.
    MouseRequest cell_locate(CellPosition cell) const;
    /// Whether a window above this one hides some of an area of the screen.
    bool is_covered(int slot, const CellArea& area) const;
    /// The open windows from the bottom up, the whole screen first.
    const std::vector<int>& order() const { return order_; }

private:
    const TextWindow& screen() const { return *windows_[whole_screen]; }
    TextWindow* find(int slot);
    CellPosition position_resolve(int row, int column, int length) const;
    CellArea moved_in(CellArea area) const;
    void push_aside(TextWindow& window, const CellArea& field);

    const Palette& palette_;
    ScreenStatus& status_;
    std::array<std::optional<TextWindow>, window_slot::last + 1> windows_;
    std::vector<int> order_;
    std::map<int, WindowRequest> layouts_;
    int current_ = whole_screen;
};

/// Puts the current window back when it goes out of scope.
class WindowScope {
public:
    explicit WindowScope(TextWindows& windows) : windows_(windows), previous_(windows.current()) {}
    WindowScope(TextWindows& windows, int slot) : WindowScope(windows) { windows.select(slot); }
    WindowScope(const WindowScope&) = delete;
    ~WindowScope() { windows_.select(previous_); }

private:
    TextWindows& windows_;
    int previous_;
};

/// A window that is open and current for as long as this lives.
class OpenWindow {
public:
    OpenWindow(TextWindows& windows, const WindowRequest& request);
    /// The same through a layout, so that its place is remembered.
    OpenWindow(TextWindows& windows, int layout, const WindowRequest& request);
    ~OpenWindow() { windows_.text_window_close(slot_); }

private:
    TextWindows& windows_;
    WindowScope scope_;
    int slot_;
};

}  // namespace kadro
