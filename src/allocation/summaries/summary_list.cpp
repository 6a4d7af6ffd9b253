/*
 * Prints a summary as a list: for each element of field 1 a heading, its lines, sums and remarks,
 * and on request its timetable. ListPrint fetches the ordered entries of an element and runs
 * through them once, printing lines while it adds up the group and the element; the element sums
 * then go into a total for the end. PeriodChecks sees the same entries and supplies remarks
 * before, between and after the lines. Positions refer to the regrouped data, except for the
 * timetable, which needs those of the workspace.
 */
#include "allocation/summaries/summary_list.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/printing/printed_week.h"
#include "allocation/printing/timetable_print.h"
#include "allocation/qualifications/qualification.h"
#include "allocation/summaries/sum_lines.h"
#include "allocation/summaries/summary_checks.h"
#include "allocation/summaries/summary_pattern.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/print/print_driver.h"
#include "records/fields/fraction_text.h"
#include "records/requests/request_printout.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int not_qualified = 13101;
constexpr int coefficients = 13807;
}  // namespace msg

struct ColumnHeading {
    char letter;
    int text;
    bool at_right;
};

// Ties a letter of the pattern to the message with its heading. A pattern letter that is not
// listed here is printed without a heading.
constexpr ColumnHeading column_headings[] = {
    {pattern_letter::pupils, 1339, true},
    {letter_of(ElementKind::subject), 10381, false},
    {letter_of(ElementKind::school_class), 10379, false},
    {letter_of(ElementKind::teacher), 10380, false},
    {pattern_letter::periods, 10368, true},
    {pattern_letter::lesson, 1367, true},
    {pattern_letter::value, 1343, true},
    {pattern_letter::text, 10337, false},
};

constexpr int heading_lines = 3;
// An element starts a new page when fewer lines than this are left, so that its heading is not
// stranded at the foot of a page.
constexpr int lines_for_element = 20;
constexpr int name_column = 8;
constexpr int text_column = 28;
constexpr int text_width = 27;
constexpr int personal_number_column = 57;
constexpr int remark_column = 8;

constexpr int coefficient_width = 7;
constexpr int coefficient_decimals = 3;
// Four columns of 7, less the gap behind the last one: 27.
constexpr int coefficients_width = 4 * coefficient_width - 1;

class ListPrint {
public:
    // Members are initialised in the order of their declaration, so the coefficients' column must
    // stay declared before the switch that reads it. A pattern of 60 characters puts them in
    // columns 62 to 88, and on a narrower line they are left out altogether.
    ListPrint(const Summary& summary, const std::optional<TimetableFormat>& timetables)
        : summary_(summary), format_(summary.format()), data_(summary.data()),
          workspace_(summary.workspace()), printer_(workspace_.printer()), timetables_(timetables),
          sum_lines_(summary), coefficients_column_(length_of(format_.pattern) + 2),
          shows_coefficients_(format_.shows_coefficients &&
                              coefficients_column_ + coefficients_width - 1 <=
                                  printer_.line_width()) {
        // Counted once for the whole list. For classes and subjects the map stays empty, and
        // looking up a key in it gives 0.
        if (format_.listed.kind == ElementKind::teacher)
            points_ = teacher_points_recount(workspace_);
    }

    void run() {
        const std::vector<int> elements = summary_.elements();
        for (const int element : elements)
            if (!printer_.stopped())
                summary_element_print(element);
        // With a single element the total would only repeat its sum.
        if (elements.size() > 1 && (sums_elements() || format_.order.sums))
            sum_lines_.total_print(total_);
    }

private:
    bool sums_elements() const { return format_.listed.sums || format_.sums_only; }

    // Group sums also appear without being asked for when elements are summed by subject and the
    // list shows both reductions and ordinary lessons.
    bool sums_groups() const {
        return format_.order.sums ||
               (format_.listed.sums && format_.order.kind == ElementKind::subject &&
                !format_.without_reductions && !format_.without_ordinary && !format_.sums_only);
    }

    void summary_element_print(int element) {
        const std::string key(data_[element].text(entity_head::key));
        const std::vector<SummaryEntry> entries = summary_.summary_lines_collect(element);
        // The checks keep a view of the entries, which therefore stay in a local variable until
        // the element is finished.
        const PeriodChecks checks(summary_, element, entries);
        element_heading_print(element);
        remarks_print(checks.of_element());
        column_headings_print();

        const SummarySum sum = summary_element_lines(entries, checks);
        // Stands after the lines because these remarks belong to groups that have no line of their
        // own.
        remarks_print(checks.of_missing_groups());
        if (sums_elements())
            sum_lines_.element_print(sum, element, points_[key]);
        total_.add(sum);

        // The teacher "?" and a type of class have no timetable.
        const int real = workspace_.data().element_find(format_.listed.kind, key);
        if (timetables_ && real != records::no_record)
            timetable_print(workspace_, *timetables_, real, summary_.print_day());
    }

    void element_heading_print(int element) {
        const DataRecord& head = data_[element];
        const bool new_page = format_.page_per_element || printer_.lines_left() < lines_for_element;
        printer_.print_line_emit(
            PrintLine{.placement = Placement::whole_runs}
                .carriage_set(new_page ? carriage::new_page : carriage::skip_one)
                .put(1, printed_key(workspace_, head.text(entity_head::key)))
                .put(name_column, printed_key(workspace_, head.text(entity_head::name)))
                .put(text_column, columns_of(printed_text_of(data_, element), 1, text_width))
                .put(personal_number_column, data_.entity_record(element, teacher_personal::code)
                                                 .text(teacher_personal::number)));
    }

    void column_headings_print() {
        Console& console = workspace_.console();
        // Each heading message has up to three lines, and this prints the first line of all
        // columns, then the second, then the third.
        for (int number = 1; number <= heading_lines; ++number) {
            PrintLine line;
            for (const PatternField& field : pattern_fields(format_.pattern)) {
                const auto heading =
                    std::ranges::find(column_headings, field.letter, &ColumnHeading::letter);
                if (heading == std::end(column_headings))
                    continue;
                const std::string text =
                    console.message_line(heading->text, {}, number).substr(0, field.width);
                // A heading at the right is shifted by the unused width: three letters in a field
                // of 5 start two columns later. Text longer than the field was cut above, so the
                // shift is not negative.
                line.put(field.column + (heading->at_right ? field.width - length_of(text) : 0),
                         text);
            }
            if (shows_coefficients_)
                line.put(coefficients_column_, console.message_line(msg::coefficients, {}, number));
            // A heading line that stays empty in all columns takes no space on the page.
            if (!line.printed().empty())
                printer_.print_line_emit(line);
        }
    }

    // Relies on the entries of a group standing together. As reductions come last, a group can
    // form two runs, one ordinary and one of reductions, and each run gets its own sum.
    SummarySum summary_element_lines(std::span<const SummaryEntry> entries,
                                     const PeriodChecks& checks) {
        SummarySum element_sum;
        SummarySum group_sum;
        std::map<int, int> lines_of_lesson;
        std::set<int> groups_checked;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            group_sum.add(*entry);
            // Done for each entry, printed or not, so that neither the limit on lines nor printing
            // sums only changes the sum.
            const bool counted = element_sum.add(*entry);
            // With a limit of 2, a lesson with four entries in this element prints its first two.
            // A line is bracketed when its lesson is already in the element's sum or when it is a
            // reduction, so a second teacher's line does not look like further periods.
            if (!format_.sums_only && ++lines_of_lesson[entry->lesson] <= format_.most_lines)
                summary_line_print(*entry, !counted || entry->is_reduction);

            // The test for the last entry must come first, as it keeps the look ahead from reading
            // past the end.
            if (entry + 1 != entries.end() && entry[1].group == entry->group)
                continue;
            if (sums_groups())
                sum_lines_.group_print(group_sum, summary_.key_of(*entry, format_.order.kind));
            group_sum = {};
            // The checks look at all entries of the group at once, so a second run of the same
            // group would only repeat the remarks.
            if (groups_checked.insert(entry->group).second)
                remarks_print(checks.of_group(entry->group));
        }
        return element_sum;
    }

    void summary_line_print(const SummaryEntry& entry, bool bracketed) {
        PrintLine line = PrintLine().put(1, pattern_fill(summary_, entry, bracketed));
        if (shows_coefficients_)
            coefficients_put(line, entry);
        printer_.print_line_emit(line);
        // Follows the line so that the remark stands directly below the entry it is about.
        if (format_.checks_qualifications &&
            !qualification_check(data_, summary_.key_of(entry, ElementKind::teacher),
                                 summary_.key_of(entry, ElementKind::subject),
                                 summary_.key_of(entry, ElementKind::school_class)))
            remarks_print({workspace_.console().message_line(msg::not_qualified)});
    }

    /// That of the line or else of the lesson, and the factors of subject, teacher and class.
    void coefficients_put(PrintLine& line, const SummaryEntry& entry) const {
        const auto factor = [&](ElementKind kind, std::string_view code, Field field) {
            return element_record(data_, kind, summary_.key_of(entry, kind), code).text(field);
        };
        // A blank value on the line hands over to that of the lesson, whereas a stored 0 is not
        // blank and is printed as it is.
        const std::string_view own = line_values(data_, entry.line).text(lesson_line_values::value);
        const std::string_view coefficients[] = {
            is_blank(own) ? data_[entry.lesson].text(lesson_head::value) : own,
            factor(ElementKind::subject, subject_data::code, subject_data::factor),
            factor(ElementKind::teacher, teacher_limits::code, teacher_limits::factor),
            factor(ElementKind::school_class, class_limits::code, class_limits::factor)};
        // Starting in column 62, the four values stand in columns 62, 69, 76 and 83.
        for (int column = coefficients_column_; const std::string_view coefficient : coefficients) {
            line.put(column,
                     trimmed(records::fraction_field_format(coefficient, coefficient_decimals)));
            column += coefficient_width;
        }
    }

    void remarks_print(const std::vector<std::string>& remarks) {
        for (const std::string& remark : remarks)
            printer_.print_line_emit(
                PrintLine{.placement = Placement::whole_runs}.put(remark_column, remark));
    }

    const Summary& summary_;
    const SummaryFormat& format_;
    const RecordTable& data_;
    records::Workspace& workspace_;
    PrintDriver& printer_;
    // Refers to the caller's object, which is sufficient because a ListPrint lasts no longer than
    // the call of summary_list_print.
    const std::optional<TimetableFormat>& timetables_;
    SumLines sum_lines_;
    int coefficients_column_;
    bool shows_coefficients_;
    std::map<std::string, int> points_;
    SummarySum total_;
};

}  // namespace

void summary_list_print(const Summary& summary, const std::optional<TimetableFormat>& timetables) {
    ListPrint(summary, timetables).run();
}

}  // namespace kadro::allocation
