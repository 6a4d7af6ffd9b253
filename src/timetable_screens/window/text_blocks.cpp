/*
 * Gives short texts a line and a column each, and later writes them into the current window or
 * into plain strings.
 */
#include "timetable_screens/window/text_blocks.h"

#include "data_format/text.h"
#include "framework/console.h"

#include <algorithm>

namespace kadro::timetable_screens {

// With 2 lines, texts of 4, 6 and 3 characters land at column 0, at column 0 below it, and at
// column 7 beside them; the next block starts at column 11.
void TextBlocks::block_add(std::span<const BlockItem> items) {
    int line = 0;
    int column = next_column_;
    for (const BlockItem& item : items) {
        if (line == lines_) {
            line = 0;
            column = next_column_;
        }
        placed_.push_back({item, line++, column});
        next_column_ = std::max(next_column_, column + length_of(item.text) + 1);
    }
}

// An item at column 10 leaves room for a text of 9 characters at column 0; one of 10 would touch
// it and moves past it. The single pass relies on `placed_` holding the line's items from left to
// right.
void TextBlocks::last_line_fit(const std::string& text) {
    constexpr int distance = 2;
    int column = 0;
    for (const PlacedItem& other : placed_)
        if (other.line == lines_ - 1 && other.column <= column + length_of(text))
            column = other.column + length_of(other.item.text) + distance;
    if (column + length_of(text) <= width_)
        placed_.push_back({{text}, lines_ - 1, column});
}

void TextBlocks::show(Console& console) const {
    constexpr int inside = 2;
    for (const auto& [item, line, column] : placed_)
        console.window_text_show(item.text, inside + line, inside + column,
                                 item.highlighted ? Colour::highlight : Colour::normal,
                                 TextFlow::prose);
}

std::vector<std::string> TextBlocks::text_lines() const {
    std::vector<std::string> lines(lines_);
    for (const auto& [item, line, column] : placed_) {
        std::string& text = lines[static_cast<std::size_t>(line)];
        text = padded(text, column) + item.text;
    }
    return lines;
}

}  // namespace kadro::timetable_screens
