// The cursor of a list that shows a few of its entries at a time.
#pragma once

#include <algorithm>

namespace kadro {

/// Entries count from 0. The cursor is always on a visible entry, unless the list is empty.
class ListCursor {
public:
    ListCursor(int count, int visible) : count_(count), visible_(std::max(visible, 1)) {}

    int top() const { return top_; }
    int entry() const { return entry_; }
    int line() const { return entry_ - top_; }
    int visible() const { return visible_; }
    bool shows(int entry) const {
        return entry >= top_ && entry < std::min(top_ + visible_, count_);
    }

    /// Scrolls no further than it must.
    void move_to(int entry) {
        entry_ = within_list(entry);
        top_ = std::clamp(top_, entry_ - visible_ + 1, entry_);
    }

    /// The cursor keeps its line, as far as that holds an entry.
    void top_set(int top) {
        const int kept_line = line();
        top_ = within_list(top);
        entry_ = within_list(top_ + kept_line);
    }

    void count_set(int count) {
        count_ = count;
        top_set(top_);
    }

private:
    int within_list(int entry) const { return std::max(std::min(entry, count_ - 1), 0); }

    int count_;
    int visible_;
    int top_ = 0;
    int entry_ = 0;
};

}  // namespace kadro
