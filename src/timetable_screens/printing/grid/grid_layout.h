// The columns of a printed timetable, and the rules and frame lines that go with them.
#pragma once

#include "timetable_screens/printing/formats/format_settings.h"

namespace kadro::timetable_screens {

/// What stands in front of a column, beyond the dividers that the format counts out.
enum class Boundary {
    none,
    divider,
    after_morning,  ///< a divider that the heading draws like the frame
    day,            ///< the frame, also through the rules
    group,          ///< a double line
};

/// Positions are the columns of a `PrintLine`; grid columns count from 0.
class GridLayout {
public:
    /// `boundaries` has an entry for each column. Those that no line can hold are left out.
    GridLayout(const FormatSettings& settings, int label_width, std::vector<Boundary> boundaries);

    /// How many columns the format's line has room for; at least one.
    static int columns_per_line(const FormatSettings& settings, int label_width);

    int columns() const { return static_cast<int>(boundaries_.size()); }
    /// Of the whole table, up to its right frame.
    int width() const { return position(columns()) - 1; }
    /// Of the first character of a cell; its left border stands one before.
    int position(int column) const { return 1 + label_width_ + column * cell_width_; }
    int text_width() const { return cell_width_ - 1; }
    Boundary boundary(int column) const { return boundaries_[static_cast<std::size_t>(column)]; }

    const PrintLine& rule() const { return rule_; }
    const PrintLine& frame() const { return frame_; }

    /// Writes into a cell of a heading line as much as it holds.
    void cell_put(PrintLine& line, int column, std::string_view text, int indent = 0) const;
    void cell_centre(PrintLine& line, int column, std::string_view text) const;

private:
    void border_put(int position, char in_rule, char in_frame);

    int label_width_;
    int cell_width_;
    std::vector<Boundary> boundaries_;
    PrintLine rule_;
    PrintLine frame_;
};

}  // namespace kadro::timetable_screens
