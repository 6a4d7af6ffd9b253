/*
 * Opens a window from a layout, writes its header lines and translates between list lines, counted
 * from 0, and window rows. The window's slot, noted right after opening, serves for drawing, for
 * matching clicks and scrolling, and for closing. `draw` takes the visible range from a
 * `ListCursor` and leaves the content of each entry to a callback.
 */
#include "framework/lists/list_window.h"

#include "framework/console.h"

namespace kadro {

// Header lines start on row 2, so two of them put the first entry on row 4 unless the request
// names a row.
ListWindow::ListWindow(Console& console, const Request& request)
    : console_(console), scope_(console.windows()),
      first_row_(request.first_row > 0 ? request.first_row : 2 + request.header_lines),
      stays_open_(request.stays_open) {
    console.windows().window_layout_open(request.layout);
    slot_ = console.windows().current();
    for (int line = 1; line <= request.header_lines && request.header_text != 0; ++line)
        line_show(console.message_line(request.header_text, {}, line), line + 1, Colour::highlight);
}

ListWindow::~ListWindow() {
    if (!stays_open_)
        console_.windows().text_window_close(slot_);
}

int ListWindow::rows() const {
    // Height 12 and first row 2 give 10 rows, 2 to 11, which leaves the window's last row free.
    return console_.windows().text_window_record_get(slot_).area.height - first_row_;
}

std::optional<int> ListWindow::clicked_line() const {
    const MouseRequest& click = console_.click();
    return click.window == slot_ ? std::optional(click.row - first_row_) : std::nullopt;
}

int ListWindow::scroll_delta() const {
    return console_.scroll().window == slot_ ? console_.scroll().delta : 0;
}

void ListWindow::draw(const ListCursor& cursor, const std::function<void(int, int)>& draw_entry) {
    for (int line = 0; line < cursor.visible(); ++line) {
        // Selected anew for each line, as the callback may have made another window current.
        console_.windows().select(slot_);
        line_show({}, row_of(line), Colour::normal);
        if (cursor.shows(cursor.top() + line))
            draw_entry(cursor.top() + line, row_of(line));
    }
    console_.windows().select(slot_);
}

void ListWindow::line_show(std::string_view text, int row, Colour colour, TextFlow flow) {
    console_.field_show(
        text, row, 2, console_.windows().text_window_record_get(slot_).inner_width(), colour, flow);
}

void ListWindow::key_wait() {
    console_.key_read(first_row_, 2);
}

}  // namespace kadro
