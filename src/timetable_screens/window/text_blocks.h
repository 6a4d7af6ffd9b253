// Short items set in columns over a few lines, as the detail window shows them.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kadro {
class Console;
}

namespace kadro::timetable_screens {

struct BlockItem {
    std::string text;
    bool highlighted = false;
};

/// Lines and columns count from 0.
class TextBlocks {
public:
    TextBlocks(int lines, int width) : lines_(lines), width_(width) {}

    /// One item a line, right of all that is there. What the lines do not hold goes on beside it.
    void block_add(std::span<const BlockItem> items);
    void columns_skip(int count) { next_column_ += count; }
    int columns_left() const { return width_ - next_column_; }

    /// Into the first gap of the last line that is wide enough; without one the text is left out.
    void last_line_fit(const std::string& text);

    /// Inside the frame of the current window.
    void show(Console& console) const;
    /// For paper.
    std::vector<std::string> text_lines() const;

private:
    struct PlacedItem {
        BlockItem item;
        int line;
        int column;
    };

    int lines_;
    int width_;
    int next_column_ = 0;
    std::vector<PlacedItem> placed_;
};

}  // namespace kadro::timetable_screens
