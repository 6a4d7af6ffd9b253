/*
 * Collects the lines of a table row and prints them with the rules that are due. A row is filled
 * first and printed afterwards, so a rule can still be forced while its cells are written.
 */
#include "timetable_screens/printing/grid/grid_row.h"

#include "data_format/text.h"

#include <utility>

namespace kadro::timetable_screens {

GridRow::GridRow(const PrintLine& rule, const PrintLine& frame, int height)
    : lines(height + 1, frame) {
    lines.front() = rule;
}

// Leaves `has_content` alone, so a label by itself does not keep an empty row in print.
void GridRow::put(int line_number, int position, std::string_view text) {
    if (line_number <= height())
        line(line_number).put(position, text_until_end(text));
}

bool RowPrinter::prints(const GridRow& row) const {
    return row.has_content || !job_.settings.no_empty_lines;
}

void RowPrinter::room_make(int lines_before) {
    // One rule closes the table; a second may stand above the row.
    const int rules = rule_due() ? 2 : 1;
    if (!is_open() || job_.pages.has_room(lines_before + job_.settings.cell_height + rules))
        return;
    separator_line_print();
    job_.pages.page_begin();
    heading_repeat_();
    // Must follow the separator, which clears the forced rule.
    rule_force();
    rule_emphasise();
}

void RowPrinter::row_lines_print(GridRow row) {
    if (!prints(row))
        return;
    room_make();
    if (rule_due()) {
        line_print(std::move(row.line(0)));
        rows_ = 0;
        rule_forced_ = false;
    }
    for (int number = 1; number <= row.height(); ++number)
        line_print(std::move(row.line(number)));
    ++rows_;
}

void RowPrinter::separator_line_print() {
    job_.pages.line_print(rule_);
    rows_ = 0;
    rule_forced_ = false;
}

void RowPrinter::line_print(PrintLine line) {
    // The next line printed here takes the emphasis, whether it is a rule or not, so callers force
    // a rule as well.
    line.double_rule = std::exchange(emphasised_, false);
    line.kind = job_.in_colour       ? LineKind::coloured
                : job_.marks_changes ? LineKind::changes
                                     : LineKind::plain;
    job_.pages.line_print(std::move(line));
}

}  // namespace kadro::timetable_screens
