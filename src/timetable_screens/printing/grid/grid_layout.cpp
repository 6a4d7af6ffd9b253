/*
 * Works out once where the columns of a table stand, and draws the rule and the frame line that
 * its rows are copied from. Heading texts are then placed by the same positions, so they line up
 * with the borders.
 */
#include "timetable_screens/printing/grid/grid_layout.h"

#include "data_format/code_page.h"
#include "data_format/text.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int last_cell_position = 397;

}  // namespace

GridLayout::GridLayout(const FormatSettings& settings, int label_width,
                       std::vector<Boundary> boundaries)
    : label_width_(label_width), cell_width_(settings.cell_width),
      boundaries_(std::move(boundaries)) {
    // This can only shorten the list. With a label width of 7 and cells of 10, (397 - 7) / 10
    // leaves 39 columns, and the right frame stands at 397.
    boundaries_.resize(std::min(columns(), (last_cell_position - label_width) / cell_width_));
    const BoxCharacters& box = settings.box;
    const int end = position(columns()) - 1;
    rule_.put(1, std::string(end, box.horizontal));
    for (const int edge : {1, label_width, end})
        border_put(edge, box.cross, box.frame);

    int undivided = 0;
    for (int column = 1; column < columns(); ++column) {
        const Boundary kind = boundary(column);
        // A boundary is drawn ahead of the count and restarts it: with 3 columns per divider and a
        // day beginning at column 4, borders stand before columns 3, 4 and 7.
        if (++undivided < settings.columns_per_divider && kind == Boundary::none)
            continue;
        undivided = 0;
        const int border = position(column) - 1;
        if (kind == Boundary::day)
            border_put(border, box.frame, box.frame);
        else if (kind == Boundary::group)
            border_put(border, box.cross, U'║'_cp);
        else
            border_put(border, box.cross, box.divider);
    }
}

void GridLayout::border_put(int position, char in_rule, char in_frame) {
    rule_.put(position, {&in_rule, 1});
    frame_.put(position, {&in_frame, 1});
}

int GridLayout::columns_per_line(const FormatSettings& settings, int label_width) {
    const int room = std::min(settings.line_length, last_cell_position) - label_width;
    return std::max(room / settings.cell_width, 1);
}

// Columns cut off by the constructor are passed over, and the text ends before the right border.
void GridLayout::cell_put(PrintLine& line, int column, std::string_view text, int indent) const {
    if (column < columns())
        line.put(position(column) + indent,
                 columns_of(text_until_end(text), 1, text_width() - indent));
}

void GridLayout::cell_centre(PrintLine& line, int column, std::string_view text) const {
    cell_put(line, column, text, std::max((text_width() - length_of(text)) / 2, 0));
}

}  // namespace kadro::timetable_screens
