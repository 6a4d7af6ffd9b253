/*
 * Prints the lines that close a group, an element or the whole summary. The constructor reads from
 * the layout pattern where periods and value end, and the print methods align their amounts to
 * these columns. Groups, elements and the total share sum_print, while a teacher's extra figures
 * follow on lines of their own through figure_print.
 */
#include "allocation/summaries/sum_lines.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/summaries/summary_pattern.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int annual_value = 3479;
constexpr int total = 13254;
constexpr int obligation = 13255;
constexpr int supervision_points = 13606;
}  // namespace msg

/// Where the periods end when the layout shows neither them nor the value.
constexpr int usual_periods_end = 12;
constexpr int gap = 3;

/// Ends at the column, or as soon behind it as what the line holds already allows.
void amount_append(std::string& line, int last_column, const std::string& amount) {
    // At least one blank parts the amount from what precedes it. For column 12, "4.50" after "5A"
    // fills columns 9 to 12; after a text of 20 characters it moves to columns 22 to 25.
    const int earliest = line.empty() ? 0 : length_of(line) + 1;
    line = padded(line, std::max(last_column - length_of(amount), earliest)) + amount;
}

}  // namespace

SumLines::SumLines(const Summary& summary) : summary_(summary) {
    const std::string& pattern = summary.format().pattern;
    if (const auto field = pattern_field_find(pattern, pattern_letter::periods))
        periods_end_ = field->last_column();
    if (const auto field = pattern_field_find(pattern, pattern_letter::value))
        value_end_ = field->last_column();
    // At least one column is therefore above 0, which sum_print needs to show an amount and
    // figure_print to place its figure.
    if (periods_end_ == 0 && value_end_ == 0)
        periods_end_ = usual_periods_end;
}

void SumLines::group_print(const SummarySum& sum, std::string_view key) const {
    sum_print(sum, printed_key(summary_.workspace(), trimmed(key)), {});
}

void SumLines::element_print(const SummarySum& sum, int element, int supervision_points) const {
    const DataRecord& head = summary_.data()[element];
    const std::string key = printed_key(summary_.workspace(), trimmed(head.text(entity_head::key)));
    // Only a named teacher has an obligation to compare with; other elements and the open teacher
    // get the plain sum.
    if (head.letter() != letter_of(ElementKind::teacher) || key == open_teacher)
        return sum_print(sum, key, {});

    // The obligation is brought to the unit of the value before subtracting: 2350 hundredths
    // become 23500 thousandths, and a value of 25000 leaves 1500 over. The difference is negative
    // if he teaches less than he owes.
    const Load owed =
        hundredths_to_thousandths(summary_.loads().teacher_obligation_get(element).owed);
    sum_print(sum, key,
              summary_.workspace().console().message_line(
                  msg::obligation, {.text_a = value_text(summary_, owed),
                                    .text_b = value_text(summary_, sum.value - owed)}));
    if (summary_.loads().annual())
        figure_print(value_text(summary_, sum.annual), msg::annual_value);
    if (supervision_points > 0)
        figure_print(std::to_string(supervision_points), msg::supervision_points);
}

void SumLines::total_print(const SummarySum& sum) const {
    summary_.workspace().printer().print_line_emit({});
    sum_print(sum, summary_.workspace().console().message_line(msg::total), {});
}

void SumLines::sum_print(const SummarySum& sum, std::string_view label,
                         std::string_view remark) const {
    std::pair<int, std::string> amounts[] = {{periods_end_, periods_text(sum.periods)},
                                             {value_end_, value_text(summary_, sum.value)}};
    // Sorted by column, so the amount further left is appended first. In the other order it would
    // be pushed behind the one on the right.
    std::ranges::sort(amounts);
    std::string line(label);
    for (const auto& [last_column, amount] : amounts)
        if (last_column > 0)
            amount_append(line, last_column, amount);

    PrintDriver& printer = summary_.workspace().printer();
    // The rule is as wide as label and amounts, without the remark. It is left out when only sums
    // are printed, as there are no lines above to close off.
    if (!summary_.format().sums_only)
        printer.print_line_emit(
            PrintLine{.placement = Placement::characters}.put(1, std::string(line.size(), '-')));
    const int column = length_of(line) + gap;
    // After a line of 30 characters the remark starts in column 33; on a printer line of 80 it may
    // have up to 47 characters. A longer one gets a line of its own.
    const bool fits = remark.empty() || column + length_of(remark) <= printer.line_width();
    printer.print_line_emit(PrintLine().put(1, line).put(column, fits ? remark : ""));
    if (!fits)
        printer.print_line_emit(PrintLine().put(gap, remark));
}

void SumLines::figure_print(const std::string& figure, int label) const {
    std::string line;
    // The figure stands under the value, or under the periods if the layout has no value.
    amount_append(line, value_end_ > 0 ? value_end_ : periods_end_, figure);
    summary_.workspace().printer().print_line_emit(PrintLine().put(1, line).put(
        length_of(line) + gap, summary_.workspace().console().message_line(label)));
}

}  // namespace kadro::allocation
