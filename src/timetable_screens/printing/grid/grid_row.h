// The rows of a printed table, and the rules between them.
#pragma once

#include "timetable_screens/printing/formats/format_job.h"

namespace kadro::timetable_screens {

struct GridRow {
    GridRow(const PrintLine& rule, const PrintLine& frame, int height);

    /// Line 0 is the rule above the row, which is printed only where one is due.
    std::vector<PrintLine> lines;
    bool has_content = false;

    int height() const { return static_cast<int>(lines.size()) - 1; }
    PrintLine& line(int number) { return lines[static_cast<std::size_t>(number)]; }
    /// Nothing is written below the row.
    void put(int line_number, int position, std::string_view text);
};

class RowPrinter {
public:
    /// The first row gets a rule. `heading_repeat` heads each further page that the table needs.
    RowPrinter(const FormatJob& job, PrintLine rule, std::function<void()> heading_repeat)
        : job_(job), rule_(std::move(rule)), heading_repeat_(std::move(heading_repeat)) {}

    /// The next row gets a rule, whatever the count.
    void rule_force() { rule_forced_ = true; }
    /// A rule above the next row is a double one, where the frame is double.
    void rule_emphasise() { emphasised_ = true; }
    bool rule_due() const { return rule_forced_ || rows_ >= job_.settings.rows_per_rule; }
    /// Whether a row has been printed since the last rule.
    bool is_open() const { return rows_ > 0; }

    /// False when the row is empty and the format leaves such rows out.
    bool prints(const GridRow& row) const;
    /// Closes the table and goes on to the next page, unless this one holds a further row behind
    /// that many other lines.
    void room_make(int lines_before = 0);
    void row_lines_print(GridRow row);
    void separator_line_print();

private:
    void line_print(PrintLine line);

    const FormatJob& job_;
    PrintLine rule_;
    std::function<void()> heading_repeat_;
    int rows_ = 0;  ///< since the last rule
    bool rule_forced_ = true;
    bool emphasised_ = true;
};

}  // namespace kadro::timetable_screens
