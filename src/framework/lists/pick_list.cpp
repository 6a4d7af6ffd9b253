/*
 * Runs a list whose entries are known by index: it draws the visible ones, waits on the cursor's
 * entry and repeats until a key or an outside click ends it. Drawing and waiting go to the
 * caller's callbacks, or to a plain text version where these are absent. Clicks are turned into
 * keys first, and keys that do not end the list go to the cursor, whose new position the next pass
 * draws.
 */
#include "framework/lists/pick_list.h"

#include "framework/console.h"
#include "framework/lists/list_window.h"

namespace kadro {
namespace {

class PickListRun {
public:
    // `cursor_` needs the window's rows, so `window_` must be declared before it. The list is held
    // by reference and must outlive the run.
    PickListRun(Console& console, const PickList& list)
        : console_(console), list_(list),
          window_(console, {list.layout, list.header_text, list.header_lines, list.first_row,
                            list.keeps_open}),
          cursor_(list.count, window_.rows()) {}

    ListResult run() {
        if (list_.count <= 0)
            return {};
        TextWindows& windows = console_.windows();
        if (windows.text_window_record_get(windows.current()).scroll_bar)
            windows.scroll_bar_set(ScrollRange{.maximum = last_top()});
        cursor_.move_to(list_.start);
        for (;;) {
            window_.draw(cursor_, [this](int index, int row) { entry_draw(index, row); });
            windows.window_scroll_set(cursor_.top());
            Key key = entry_edit();
            if (key == Key::click)
                key = click_handle();
            // With `continues`, Enter drops through to `cursor_move`, which ignores it, and the
            // loop goes on.
            if (key == Key::escape || key == Key::click || (key == Key::enter && !list_.continues))
                return {key, cursor_.entry()};
            cursor_move(key);
        }
    }

private:
    int last_top() const { return std::max(list_.count - cursor_.visible(), 0); }
    int cursor_row() const { return window_.row_of(cursor_.line()); }

    void entry_draw(int index, int row) {
        if (list_.draw)
            list_.draw(index, row);
        else
            window_.line_show(list_.text(index), row, Colour::normal, list_.flow);
    }

    Key entry_edit() {
        if (list_.edit)
            return list_.edit(cursor_.entry(), cursor_row());
        // Overwrites the line that was just drawn in the normal colour; the next `draw` takes the
        // highlight away again.
        if (list_.text)
            window_.line_show(list_.text(cursor_.entry()), cursor_row(), Colour::selected,
                              list_.flow);
        return console_.key_read(cursor_row(), 2).key;
    }

    /// Enter for a click on the cursor's line; still a click when it was outside the list.
    Key click_handle() {
        const std::optional<int> line = window_.clicked_line();
        if (!line)
            return Key::click;
        if (*line == cursor_.line()) {
            if (list_.clicked && !list_.continues)
                list_.clicked(cursor_.entry(), cursor_row());
            return Key::enter;
        }
        // A click on a header line or on a row past the last entry changes nothing.
        if (cursor_.shows(cursor_.top() + *line))
            cursor_.move_to(cursor_.top() + *line);
        return Key::none;
    }

    void cursor_move(Key key) {
        // Paging by one less than the visible lines keeps one line of the old page in view.
        const int page = std::max(cursor_.visible() - 1, 1);
        if (key == Key::down || key == Key::right)
            cursor_.move_to(cursor_.entry() + 1);
        else if (key == Key::up || key == Key::left)
            cursor_.move_to(cursor_.entry() - 1);
        else if (key == Key::page_down || key == Key::page_up)
            scroll(key == Key::page_down ? page : -page);
        else if (key == Key::scroll)
            scroll(window_.scroll_delta());
    }

    // Stops at the last full page: of 20 entries with 8 visible, paging down gives tops 0, 7 and
    // 12. The lower end is kept by `top_set`.
    void scroll(int lines) { cursor_.top_set(std::min(cursor_.top() + lines, last_top())); }

    Console& console_;
    const PickList& list_;
    ListWindow window_;
    ListCursor cursor_;
};

}  // namespace

ListResult pick_list_run(Console& console, const PickList& list) {
    return PickListRun(console, list).run();
}

}  // namespace kadro
