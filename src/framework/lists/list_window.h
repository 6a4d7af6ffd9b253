// The window of a list: its header lines, and the rows below them.
#pragma once

#include "framework/input/key.h"
#include "framework/lists/list_cursor.h"
#include "framework/screen/colour.h"
#include "framework/screen/text_windows.h"

#include <functional>

namespace kadro {

class Console;

class ListWindow {
public:
    struct Request {
        int layout = 0;
        int header_text = 0;
        int header_lines = 0;
        int first_row = 0;  ///< 0 for the row below the header.
        bool stays_open = false;
    };

    /// Opens the window of the layout and makes it current.
    ListWindow(Console& console, const Request& request);
    ~ListWindow();

    int rows() const;
    int row_of(int line) const { return first_row_ + line; }
    /// The line under the last click, which may lie above or below the lines; nothing outside.
    std::optional<int> clicked_line() const;
    /// How far the last scroll action asks to go.
    int scroll_delta() const;

    /// Draws the visible entries and blanks the rest. The window is current afterwards.
    void draw(const ListCursor& cursor, const std::function<void(int entry, int row)>& draw_entry);
    void line_show(std::string_view text, int row, Colour colour, TextFlow flow = TextFlow::words);
    /// An empty list waits for one key.
    void key_wait();

private:
    Console& console_;
    WindowScope scope_;
    int slot_;
    int first_row_;
    bool stays_open_;
};

}  // namespace kadro
