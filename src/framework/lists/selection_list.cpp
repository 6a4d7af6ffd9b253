/*
 * Runs a list whose entries are ids that the caller's `next` hands out one after another. The ids
 * are collected into a vector and the cursor works on positions in it, while callbacks and results
 * get the id itself. Each pass draws, lets the caller's `edit` wait on the current entry, and then
 * returns or handles the key. The layout must be defined before the window opens, which
 * `selection_list_run` sees to.
 */
#include "framework/lists/selection_list.h"

#include "framework/console.h"
#include "framework/lists/list_window.h"

namespace kadro {
namespace {

std::vector<int> ids_collect(const SelectionList& list) {
    std::vector<int> ids;
    // `next` has to come to `no_entry` at some point, or the loop would not end.
    for (int id = list.next(SelectionList::no_entry); id != SelectionList::no_entry;
         id = list.next(id))
        ids.push_back(id);
    return ids;
}

class SelectionListRun {
public:
    // `cursor_` takes its count from `ids_` and its size from `window_`, so both must be declared
    // before it.
    SelectionListRun(Console& console, const SelectionList& list)
        : console_(console), list_(list), ids_(ids_collect(list)),
          window_(console, {.layout = list.layout,
                            .header_text = list.header_text,
                            .header_lines = list.header_lines,
                            .stays_open = list.show_only}),
          cursor_(count(), window_.rows()) {}

    ListResult run() {
        for (;;) {
            window_.draw(cursor_, [this](int entry, int row) { list_.draw(ids_[entry], row); });
            // The entry stays -1 here, so `chosen()` is false despite the Enter.
            if (list_.show_only)
                return {Key::enter};
            // Tested on every pass and before `ids_` is indexed, since a function key may have led
            // to an empty list.
            if (ids_.empty()) {
                window_.key_wait();
                return {};
            }
            console_.windows().scroll_bar_set(
                ScrollRange{.maximum = count() - 1, .position = cursor_.entry()});
            const int id = ids_[cursor_.entry()];
            Key key = list_.edit(id, window_.row_of(cursor_.line()));
            if (key == Key::click)
                key = click_handle();
            if (key == Key::enter || key == Key::escape || key == Key::control_right ||
                key == Key::control_left)
                return {key, id};
            key_handle(key);
        }
    }

private:
    int count() const { return static_cast<int>(ids_.size()); }

    Key click_handle() {
        const std::optional<int> line = window_.clicked_line();
        if (!line)
            return Key::escape;
        // A click above the entries pages up and one below them pages down; a blank row among the
        // visible lines does nothing.
        if (*line < 0 || *line >= cursor_.visible())
            return *line < 0 ? Key::page_up : Key::page_down;
        if (*line == cursor_.line())
            return Key::enter;
        if (cursor_.shows(cursor_.top() + *line))
            cursor_.move_to(cursor_.top() + *line);
        return Key::none;
    }

    void key_handle(Key key) {
        // With 25 entries and 10 visible, paging down gives tops 0, 10 and 20, and paging up from
        // there gives 11, 2 and 0. The tests for End and Home take in every key whose value lies
        // between the two named, so they depend on the order of the `Key` values.
        if (key == Key::down || key == Key::up)
            cursor_.move_to(cursor_.entry() + (key == Key::down ? 1 : -1));
        else if (key == Key::page_down && cursor_.top() + cursor_.visible() < count())
            cursor_.top_set(cursor_.top() + cursor_.visible());
        else if (key == Key::page_up)
            cursor_.top_set(cursor_.top() - std::max(cursor_.visible() - 1, 1));
        else if (key >= Key::end && key <= Key::control_end)
            top_show(count() - 1);
        else if (key <= Key::home && key >= Key::control_home)
            top_show(0);
        else if (key == Key::scroll)
            scroll(window_.scroll_delta());
        else if (key == Key::jump && list_.jump_target)
            jump_to(list_.jump_target());
        else if (is_function_key(key)) {
            // The entries may have changed during `edit`, so the ids are read again. `count_set`
            // then keeps the cursor's line as far as an entry is left there.
            ids_ = ids_collect(list_);
            cursor_.count_set(count());
        }
    }

    /// The thumb follows the cursor, so the cursor moves by the whole delta even at the list's top.
    void scroll(int lines) {
        // Worked out first, because `top_set` moves the entry too. With top 0, entry 3 and a delta
        // of -2, the top stays and the entry becomes 1.
        const int wanted = cursor_.entry() + lines;
        cursor_.top_set(cursor_.top() + lines);
        cursor_.move_to(wanted);
    }

    void top_show(int entry) {
        // `top_set` alone would keep the cursor on its old line; the second call brings it up to
        // the entry on the top line.
        cursor_.top_set(entry);
        cursor_.move_to(entry);
    }

    void jump_to(int id) {
        // An id that is not in the list gives `count()`, which both tests below turn down.
        const int entry = static_cast<int>(std::find(ids_.begin(), ids_.end(), id) - ids_.begin());
        if (cursor_.shows(entry))
            cursor_.move_to(entry);
        else if (entry < count())
            top_show(entry);
    }

    Console& console_;
    const SelectionList& list_;
    std::vector<int> ids_;
    ListWindow window_;
    ListCursor cursor_;
};

}  // namespace

ListResult selection_list_run(Console& console, const SelectionList& list) {
    // A copy, so the caller's request stays as it is. Row and height change by the same amount to
    // make room for the header: row 8 and height 10 with two header lines become row 6 and height
    // 12. A row no greater than the number of header lines is left alone.
    WindowRequest window = list.window;
    if (window.row > list.header_lines && window.row < TextWindows::most_rows)
        window.row -= list.header_lines;
    window.height += list.header_lines;
    window.scroll_bar = !list.show_only;
    console.windows().window_layout_define(list.layout, window);
    return SelectionListRun(console, list).run();
}

}  // namespace kadro
