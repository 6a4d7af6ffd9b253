/*
 * Joins the items with commas into lines and notes where each one stands, so that a position on
 * the screen can be led back to an item.
 */
#include "timetable_screens/diagnosis/item_layout.h"

#include <algorithm>

#include "data_format/text.h"

namespace kadro::timetable_screens {

ItemLayout::ItemLayout(std::span<const engine::DiagnosisItem> items, int usual_width, int width) {
    for (const engine::DiagnosisItem& item : items) {
        const std::string text = item.shown();
        const int column = lines_.empty() ? 0 : length_of(lines_.back()) + 1;
        // With a usual width of 10 and a width of 12, three items of 3 characters share a line, as
        // the third starts at 8 and ends at 11. A fourth would start at 12 and opens a new line.
        if (lines_.empty() || column >= usual_width || column + length_of(text) > width)
            lines_.emplace_back();
        else
            lines_.back() += ',';
        // Noted after the comma and before the text, so that the column is that of the item's
        // first character.
        places_.push_back(
            {static_cast<int>(lines_.size()) - 1, length_of(lines_.back()), length_of(text)});
        lines_.back() += text;
    }
}

std::optional<int> ItemLayout::item_nearest(int line, int column) const {
    const auto distance = [&](int item) {
        const Place& at = place(item);
        // 0 inside the item, else the cells to its nearer end. On a tie, as on the comma between
        // two items, the earlier one wins.
        return std::max({at.column - column, column - (at.column + at.length - 1), 0});
    };
    std::optional<int> nearest;
    for (int item = 0; item < static_cast<int>(places_.size()); ++item)
        if (place(item).line == line && (!nearest || distance(item) < distance(*nearest)))
            nearest = item;
    return nearest;
}

}  // namespace kadro::timetable_screens
