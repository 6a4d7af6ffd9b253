/*
 * Holds the table positions of the lines on the screen and the cursor as an index among them.
 * Moves either shift the cursor or build the page again from some position, and all walking is
 * left to the `ListView`. Since the positions are plain record numbers, the page has to be rebuilt
 * after records came or went.
 */
#include "records/entry/list_page.h"

#include <algorithm>
#include <cstdlib>

namespace kadro::records {

namespace {

/// How far beyond a page's length the scroll bar still counts lines.
constexpr int line_scroll_margin = 9;

/// The line that many steps away, or the last one on the way.
int line_walk(const ListView& view, int line, int steps) {
    for (int left = std::abs(steps); left > 0; --left) {
        const int next = steps > 0 ? view.line_next(line) : view.line_previous(line);
        if (next == no_record)
            break;
        line = next;
    }
    return line;
}

}  // namespace

void ListPage::cursor_set(int index) {
    // The lower limit is applied last, so an empty page, where the upper one is -1, gives 0.
    cursor_ = std::max(std::min(index, line_count() - 1), 0);
}

void ListPage::list_page_build(const ListView& view, int position) {
    // `line_next` looks strictly behind its argument, so one less lets the position itself
    // qualify.
    int line = view.line_next(position - 1);
    if (line == no_record)
        line = view.last_line();
    lines_.clear();
    for (; line != no_record && line_count() < length_; line = view.line_next(line))
        lines_.push_back(line);
    kind_begin_ = view.table().first_head(view.kind());
    cursor_set(cursor_);
}

void ListPage::list_page_rebuild(const ListView& view) {
    // If the top was 120 and the kind's first head moved from 100 to 103, the page is built from
    // 123.
    list_page_build(view, empty() ? 0 : top() + view.table().first_head(view.kind()) - kind_begin_);
}

void ListPage::page_end_at(const ListView& view, int line) {
    // A page of 10 starts nine lines back. Near the list's beginning there are fewer, so the
    // cursor is then put on the line by search.
    list_page_build(view, line_walk(view, line, 1 - length_));
    line_reach(view, line);
}

void ListPage::line_reach(const ListView& view, int line) {
    const auto found = std::ranges::find(lines_, line);
    const bool on_page = found != lines_.end();
    // The cursor is set before the page is built, because building keeps its row.
    cursor_ = on_page ? static_cast<int>(found - lines_.begin()) : 0;
    if (!on_page)
        list_page_build(view, line);
}

bool ListPage::line_step(const ListView& view, Direction direction) {
    const int step = static_cast<int>(direction);
    const int line = line_walk(view, current(), step);
    if (line == current())
        return false;
    // Below the last row the page moves so that the new line is its last. Upwards past the top,
    // `line_reach` makes the new line the first.
    if (cursor_ + step >= length_)
        page_end_at(view, line);
    else
        line_reach(view, line);
    return true;
}

void ListPage::page_step(const ListView& view, Direction direction) {
    if (direction == Direction::forward) {
        // The current line becomes the top of the next page, so one line stays in view.
        // `cursor_set` then cuts the page length down to the last row.
        if (cursor_ == line_count() - 1 && view.line_next(current()) != no_record)
            list_page_build(view, current());
        cursor_set(length_);
    } else {
        if (cursor_ == 0)
            page_end_at(view, current());
        cursor_set(0);
    }
}

void ListPage::list_scroll(const ListView& view, int distance) {
    // With a page of 20, distances up to 29 are walked line by line; from 30 on they are added to
    // the top as record numbers.
    const bool near = std::abs(distance) <= length_ + line_scroll_margin;
    list_page_build(view, near ? line_walk(view, top(), distance) : top() + distance);
}

}  // namespace kadro::records
