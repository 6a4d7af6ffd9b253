// The lines of a list that are on the screen, and the one that has the cursor.
#pragma once

#include <vector>

#include "records/entry/list_view.h"

namespace kadro::records {

class ListPage {
public:
    void length_set(int length) { length_ = length; }
    int length() const { return length_; }
    const std::vector<int>& lines() const { return lines_; }
    int line_count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    int top() const { return empty() ? no_record : lines_.front(); }
    /// The index of the current line on the page.
    int cursor() const { return cursor_; }
    int current() const { return empty() ? no_record : lines_[static_cast<std::size_t>(cursor_)]; }
    void cursor_set(int index);

    /// From the first line at or behind a position, or else the list's last. The cursor keeps its
    /// row as far as there are lines.
    void list_page_build(const ListView& view, int position);
    /// After the table has changed. The page follows its kind when records before that came or
    /// went.
    void list_page_rebuild(const ListView& view);
    /// So that the line is the page's last, as far as there are lines before it.
    void page_end_at(const ListView& view, int line);
    /// Puts the cursor on the line, which becomes the first unless it is on the page.
    void line_reach(const ListView& view, int line);

    /// One line down or up, scrolling at the edge. False at the list's end.
    bool line_step(const ListView& view, Direction direction);
    /// To the page's edge, and from there a page on.
    void page_step(const ListView& view, Direction direction);
    /// A few lines, or for a long way that many records, as the scroll bar counts.
    void list_scroll(const ListView& view, int distance);

private:
    std::vector<int> lines_;
    int kind_begin_ = no_record;  ///< the kind's first head when the page was built
    int length_ = 1;
    int cursor_ = 0;
};

}  // namespace kadro::records
