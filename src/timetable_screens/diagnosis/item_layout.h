// The items of a diagnosis as lines of running text, for the screen and for paper.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/diagnosis/diagnosis.h"

namespace kadro::timetable_screens {

/// Items, lines and columns count from 0.
class ItemLayout {
public:
    struct Place {
        int line = 0;
        int column = 0;
        int length = 0;
    };

    /// A line ends once it has reached `usual_width`, and before an item that would pass `width`.
    ItemLayout(std::span<const engine::DiagnosisItem> items, int usual_width, int width);

    const std::vector<std::string>& lines() const { return lines_; }
    const Place& place(int item) const { return places_[static_cast<std::size_t>(item)]; }

    /// The item of a line that lies closest to a column; nothing when there is no such line.
    std::optional<int> item_nearest(int line, int column) const;

private:
    std::vector<std::string> lines_;
    std::vector<Place> places_;
};

}  // namespace kadro::timetable_screens
