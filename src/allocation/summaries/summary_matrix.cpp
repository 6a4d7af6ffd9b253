/*
 * Builds the whole table in memory and then prints it in one go. The header is laid out first;
 * each element's summary lines then fill one row, while column sums, the grand total and the
 * coupled lessons are gathered in members. The sums row reads those members, so it must come after
 * the element rows, and the legend of couplings follows the finished table. Header and rows decide
 * on the sum column by the same format flag, which keeps their cells in step.
 */
#include "allocation/summaries/summary_matrix.h"

#include "allocation/printing/coupling_legend.h"
#include "allocation/printing/grid_table.h"
#include "allocation/summaries/summary_pattern.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int total = 13254;
}

/// With its two grid lines the first column takes eight.
constexpr int label_width = 6;
// Room for one amount: periods and value together take 7 + 1 + 7 = 15 characters.
constexpr int sum_width = 7;
constexpr char marked_labels_style = '2';
/// Ends the last line of a cell that has more than the format lets it show.
constexpr char more_mark = '>';

// Serves for a single run, since table and sums only grow. The summary is held by reference and
// must outlive it.
class MatrixPrint {
public:
    explicit MatrixPrint(const Summary& summary)
        : summary_(summary), format_(summary.format()), workspace_(summary.workspace()),
          cell_width_(length_of(format_.pattern)) {}

    void run() {
        header_build();
        for (const int element : summary_.elements())
            row_add(element);
        if (format_.order.sums)
            sums_row_add();

        PrintDriver& printer = workspace_.printer();
        // The graphic printer joins a '|' into its lines but prints '-' and '+' as letters, so a
        // plain grid would come out broken: it draws the lines of the box characters instead.
        grid_table_print(
            printer, table_,
            {.box_characters = format_.grid_style > '0' || printer.uses_graphic_printer(),
             .plain_vertical = '|',
             .repeats_header = true,
             .line_width = printer.line_width()});
        if (format_.lists_couplings)
            for (const int lesson : couplings_)
                coupling_composition_print(printer, summary_.data(), lesson);
    }

private:
    bool shows(char letter) const { return format_.pattern.find(letter) != std::string::npos; }

    /// The window's periods and value; the periods alone when it has neither.
    std::string cell_sums_pattern() const {
        // A window without periods or value, such as UUU, gives SSS, so the sums row still shows
        // periods over the full width.
        return shows(pattern_letter::periods) || shows(pattern_letter::value)
                   ? format_.pattern
                   : std::string(cell_width_, pattern_letter::periods);
    }

    /// The same amounts, with room for a sum over all columns.
    std::string row_sums_pattern() const {
        // Periods come first whatever their order in the window: WWW SSS becomes SSSSSSS WWWWWWW.
        std::string pattern;
        for (const char letter : {pattern_letter::periods, pattern_letter::value})
            if (pattern_field_find(cell_sums_pattern(), letter))
                pattern += (pattern.empty() ? "" : " ") + std::string(sum_width, letter);
        return pattern;
    }

    GridCell label_of(int head) const {
        return {{printed_key(workspace_, summary_.data()[head].text(entity_head::key))}};
    }

    GridCell total_label() const { return {{workspace_.console().message_line(msg::total)}}; }

    void header_build() {
        table_.columns.push_back({label_width});
        table_.header.cells.emplace_back();
        // With this style the first group is divided from the labels even without a separator.
        bool divided = format_.grid_style == marked_labels_style;
        for (const int head : summary_.data().heads(format_.order.kind)) {
            // The mark waits until a column is really added, so a separator before a group that is
            // left out divides the next one shown. Several separators in a row make one division.
            divided |= records::is_separator(summary_.data()[head]);
            if (!summary_.groups().contains(head))
                continue;
            table_.columns.push_back({cell_width_, std::exchange(divided, false)});
            table_.header.cells.push_back(key_heading(head));
            table_.header.height =
                std::max<int>(table_.header.height, table_.header.cells.back().lines.size());
        }
        if (format_.listed.sums) {
            table_.columns.push_back({length_of(row_sums_pattern()), true});
            table_.header.cells.push_back(total_label());
        }
    }

    /// A key that is wider than its column goes on in further lines.
    GridCell key_heading(int head) const {
        // Trailing blanks would add empty heading lines. With a cell width of 2, a key of five
        // characters takes three lines of 2, 2 and 1.
        const std::string key(trimmed_right(label_of(head).lines.front()));
        GridCell cell;
        for (int at = 0; at < length_of(key); at += cell_width_)
            cell.lines.push_back(key.substr(at, cell_width_));
        return cell;
    }

    void row_add(int element) {
        std::map<int, GridCell> cells;
        std::map<int, SummarySum> sums;
        SummarySum row_sum;
        for (const SummaryEntry& entry : summary_.summary_lines_collect(element)) {
            row_sum.add(entry);
            sums[entry.group].add(entry);
            cells[entry.group].lines.push_back(pattern_fill(summary_, entry));
            if (lesson_line_count(summary_.data(), entry.lesson) > 1)
                couplings_.insert(entry.lesson);
        }

        GridRow row{format_.fewest_lines, {label_of(element)}};
        // Going through the groups rather than the cells gives a group without entries an empty
        // cell, so the later cells stay under their headings.
        for (const int group : summary_.groups()) {
            GridCell& cell = cells[group];
            // With room for 2 lines, five entries leave two, and the last character of the second
            // becomes the mark. The sums have already taken in all five. most_lines must be at
            // least 1 for there to be a line to mark.
            if (std::ssize(cell.lines) > format_.most_lines) {
                cell.lines.resize(format_.most_lines);
                cell.lines.back().back() = more_mark;
            }
            row.height = std::max<int>(row.height, cell.lines.size());
            row.cells.push_back(cell);
            column_sums_[group].add(sums[group]);
        }
        row_finish(row, row_sum);
        total_.add(row_sum);
    }

    void sums_row_add() {
        GridRow row{1, {total_label()}};
        for (const int group : summary_.groups())
            row.cells.push_back(
                {{pattern_sums_fill(summary_, cell_sums_pattern(), column_sums_[group])}});
        row_finish(row, total_);
    }

    // Moves the row into the table, so the caller must not use it afterwards.
    void row_finish(GridRow& row, const SummarySum& sum) {
        if (format_.listed.sums)
            row.cells.push_back({{pattern_sums_fill(summary_, row_sums_pattern(), sum)}});
        table_.rows.push_back(std::move(row));
    }

    const Summary& summary_;
    const SummaryFormat& format_;
    records::Workspace& workspace_;
    // Computed from format_, so it must stay declared after it.
    int cell_width_;
    GridTable table_;
    std::map<int, SummarySum> column_sums_;
    SummarySum total_;
    // A set, so a coupling met in several cells is explained once.
    std::set<int> couplings_;
};

}  // namespace

void summary_matrix_print(const Summary& summary) {
    MatrixPrint(summary).run();
}

}  // namespace kadro::allocation
