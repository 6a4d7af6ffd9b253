/*
 * Lets the user move a cursor over a grid of element keys drawn in the detail window, while the
 * timetable windows follow the element under it. `candidate_pick` prepares the windows, hands
 * control to a `PickGrid` and afterwards restores the title and clears the lines. The grid keeps
 * only the cursor index; page, row and column are computed from it. Each round shows the
 * timetable, draws the page and reads one key, until a key or click ends the pick.
 */
#include "timetable_screens/interactive/assignment/candidate_list.h"

#include "timetable_screens/interactive/lines/screen_redraw.h"
#include "timetable_screens/interactive/state/interactive_state.h"
#include "timetable_screens/window/element_info.h"

#include <algorithm>
#include <optional>

namespace kadro::timetable_screens {
namespace {

constexpr int key_width = 5;
// One blank separates neighbouring keys.
constexpr int entry_width = key_width + 1;
constexpr int first_row = 2;
constexpr int first_column = 2;
constexpr int page_rows = 3;

// The cursor stays within 0 and `count_` - 1, which needs a list that is not empty. The list is
// held by reference and must outlive the grid.
class PickGrid {
public:
    PickGrid(InteractiveState& state, const CandidateList& list)
        : state_(state), console_(state.console), list_(list),
          count_(static_cast<int>(list.entries.size())) {
        const int width = console_.windows().text_window_record_get(DetailWindow::slot).area.width;
        // A window 38 wide gives 37 / 6 = 6 entries a row. At least one is kept in a narrow
        // window, as the page and row computations divide by this number.
        per_row_ = std::max(1, (width - 1) / entry_width);
    }

    CandidatePick run() {
        for (;;) {
            timetable_show();
            page_draw();
            const Key key = console_.key_read(row_of(cursor_), column_of(cursor_)).key;
            // Tests whether there is an answer, not what it is: false, for Escape, ends the loop
            // just as true does.
            if (const std::optional<bool> chosen = key_act(key))
                return {entry(cursor_), *chosen};
        }
    }

private:
    engine::ElementRef entry(int index) const {
        return list_.entries[static_cast<std::size_t>(index)];
    }
    int per_page() const { return per_row_ * page_rows; }
    // With 6 entries a row a page holds 18, so cursor 20 gives 20 - 2 = 18 as the first entry of
    // its page.
    int page_first() const { return cursor_ - cursor_ % per_page(); }
    int page_end() const { return std::min(page_first() + per_page(), count_); }
    // Evaluated from left to right: index 20 is place 2 of its page, and 2 / 6 = 0 puts it in the
    // first row.
    int row_of(int index) const { return first_row + index % per_page() / per_row_; }
    // The page need not be taken off first, since it is a whole number of rows: index 20 gives 2 +
    // 2 * 6 = column 14.
    int column_of(int index) const { return first_column + index % per_row_ * entry_width; }

    void timetable_show() {
        // On the entry for "none" the windows keep the week of the candidate visited before.
        if (!entry(cursor_))
            return;
        state_.windows.timetable_window_element_set({entry(cursor_), state_.period()});
        state_.windows.timetable_windows_follow();
    }

    Colour colour_of(int index) const {
        if (index == cursor_)
            return Colour::selected;
        return index < list_.preferred ? Colour::highlight : Colour::normal;
    }

    void page_draw() {
        state_.windows.detail().detail_lines_clear();
        console_.windows().title_set(DetailWindow::slot, list_.title);
        for (int index = page_first(); index < page_end(); ++index) {
            const engine::ElementRecord* const element = state_.model.element(entry(index));
            console_.field_show(element ? element->key : "?", row_of(index), column_of(index),
                                key_width, colour_of(index));
        }
    }

    /// When the key ends the pick: whether the candidate was chosen.
    std::optional<bool> key_act(Key key) {
        switch (key) {
        case Key::enter: return true;
        case Key::escape: return false;
        case Key::click: return click_act(console_.click());
        case Key::right: step(1); break;
        case Key::left: step(-1); break;
        case Key::down: step(per_row_); break;
        case Key::up: step(-per_row_); break;
        // Goes to the first entry of the next page; on the last page the cursor stays.
        case Key::page_down: cursor_ = page_end() < count_ ? page_end() : cursor_; break;
        // Goes to the first entry of the page before, or of the list when this is the first page.
        case Key::page_up: cursor_ = std::max(page_first() - per_page(), 0); break;
        default: break;
        }
        return std::nullopt;
    }

    // A step that would leave the page is dropped, so only the page keys turn it: with 18 entries
    // a page, right from 17 does nothing.
    void step(int entries) {
        if (const int next = cursor_ + entries; next >= page_first() && next < page_end())
            cursor_ = next;
    }

    std::optional<bool> click_act(const MouseRequest& click) {
        const int row = click.row - first_row;
        if (click.window != DetailWindow::slot || row < 0 || row >= page_rows)
            return false;
        // A click beside the entries of a row counts for the nearest place in it.
        const int place = std::clamp((click.column - first_column) / entry_width, 0, per_row_ - 1);
        const int clicked = page_first() + row * per_row_ + place;
        // Compared before the index is limited: of 20 entries, a click on the empty place 23 moves
        // the cursor to 19, and repeating it chooses nothing.
        if (clicked == cursor_)
            return true;
        cursor_ = std::min(clicked, count_ - 1);
        return std::nullopt;
    }

    InteractiveState& state_;
    Console& console_;
    const CandidateList& list_;
    int count_;
    int per_row_ = 1;
    int cursor_ = 0;
};

}  // namespace

CandidatePick candidate_pick(InteractiveState& state, const CandidateList& list) {
    TextWindows& windows = state.console.windows();
    interactive_screen_redraw(state);
    windows.text_window_close(window_slot::message);
    windows.text_window_close(element_info_slot);
    const WindowScope scope(windows, DetailWindow::slot);
    // Copied now, because each drawing of the grid sets the list's title on this window.
    const std::string title = windows.text_window_record_get(DetailWindow::slot).title;

    const CandidatePick pick = PickGrid(state, list).run();

    windows.title_set(DetailWindow::slot, title);
    state.windows.detail().detail_lines_clear();
    state.windows.detail().hold(0);
    return pick;
}

}  // namespace kadro::timetable_screens
