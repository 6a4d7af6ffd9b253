/*
 * Translates between the stored records of a format and the SummaryFormat that printing reads.
 * Loading takes the switches, settles the three kinds, fills the fields and builds the pattern
 * last, because a default pattern consists of the letters of those kinds. Unknown kinds, blank
 * patterns and numbers out of range are replaced in the result, while the table keeps what it
 * holds. Two functions write to the table, one the pattern and the other the settled kinds.
 */
#include "allocation/summaries/summary_format.h"

#include "data_format/summary_formats.h"
#include "data_format/text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kadro::allocation {
namespace {

using records::RecordTable;

constexpr int default_format_count = 9;
constexpr int longest_coupling = 18;
constexpr int usual_window_width = 5;
constexpr char highest_grid_style = '8';

// Index 0 to 2 stands for fields 1 to 3, in step with the array that kinds_of returns.
constexpr std::string_view field_codes[] = {summary_field::first_code, summary_field::second_code,
                                            summary_field::third_code};
/// In the order in which a field takes the first one that is still free.
constexpr ElementKind field_kinds[] = {ElementKind::teacher, ElementKind::subject,
                                       ElementKind::school_class};

bool is_yes(const DataRecord& record, Field field) {
    return record.character(field) == '1';
}

// Gives three different kinds whatever is stored, and does not read the kind of field 3 at all.
// Subject stored in both fields 1 and 2 gives subject, class, teacher; class with a blank second
// field gives class, subject, teacher; two blank fields give teacher, subject, class.
std::array<ElementKind, 3> kinds_of(const RecordTable& formats, int head) {
    const auto stored = [&](std::string_view code) {
        // The stored character may be anything, so it counts as a kind only when it is one of the
        // three.
        const ElementKind kind{formats.entity_record(head, code).character(summary_field::kind)};
        return std::ranges::count(field_kinds, kind) > 0 ? std::optional(kind) : std::nullopt;
    };
    const ElementKind first = stored(summary_field::first_code).value_or(ElementKind::teacher);
    // A missing second kind is set equal to the first on purpose, so that the next test replaces
    // it along with a real duplicate.
    ElementKind second = stored(summary_field::second_code).value_or(first);
    if (second == first)
        second = first == ElementKind::subject ? ElementKind::school_class : ElementKind::subject;
    // Two different kinds out of three are taken, so the search finds exactly one and the result
    // can be dereferenced.
    const ElementKind third = *std::ranges::find_if(
        field_kinds, [&](ElementKind kind) { return kind != first && kind != second; });
    return {first, second, third};
}

SummaryField field_read(const DataRecord& record, ElementKind kind) {
    return {.kind = kind,
            .from = std::string(record.text(summary_field::from)),
            .to = std::string(record.text(summary_field::to)),
            .marked_only = record.character(summary_field::marked_only) == '+',
            .sums = is_yes(record, summary_field::sums),
            .statistic = record.character(summary_field::statistic)};
}

void switches_read(SummaryFormat& format, const DataRecord& head) {
    using namespace summary_head;
    format.number = trimmed(head.text(number));
    format.page_per_element = is_yes(head, page_per_element);
    format.lesson_statistic = head.character(lesson_statistic);
    format.shows_coefficients = is_yes(head, coefficients);
    format.checks_periods = is_yes(head, periods_check);
    format.checks_qualifications = is_yes(head, qualifications_check);
    format.without_reductions = is_yes(head, without_reductions);
    format.without_ordinary = is_yes(head, without_ordinary);
    format.sums_only = is_yes(head, sums_only);
    format.numbers_all_lessons = is_yes(head, all_numbers);
    format.lists_couplings = is_yes(head, couplings);
    format.is_matrix = is_yes(head, matrix);

    // Must come before the most lines, which use it as their lower bound; staying within 18 keeps
    // the bounds of that clamp in order.
    format.fewest_lines = std::clamp(head.number(fewest_lines), 1, longest_coupling);
    const int most = head.number(most_lines);
    // Blank or 0 means no limit in a list. In a matrix the same value ends up as 18, and a most of
    // 2 with a fewest of 4 is raised to 4.
    format.most_lines = most < 1 ? std::numeric_limits<int>::max() : most;
    if (format.is_matrix)
        format.most_lines = std::clamp(format.most_lines, format.fewest_lines, longest_coupling);
    const char style = head.character(grid_style);
    // Compared as unsigned, so that characters above 127 also count as too high and do not pass as
    // negative numbers. A blank lies below the limit and is kept.
    format.grid_style = static_cast<unsigned char>(style) > highest_grid_style ? '1' : style;
}

std::string key_run(const SummaryField& field) {
    return std::string(key_width, letter_of(field.kind));
}

std::string layout_read(const RecordTable& formats, int head, const SummaryFormat& format) {
    std::string line;
    // A long layout is spread over several records, which are joined in file order.
    for (const DataRecord& record : formats.entity(head))
        if (record.is(summary_layout::code))
            line += record.text(DataRecord::body);
    if (is_blank(line))
        return "       SSSSS + " + key_run(format.order) + ' ' + key_run(format.selection) +
               " AAA  WWWWW  UUUU  XXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
    return std::string(
        trimmed_right(columns_of(line, 1, summary_layout::most_records * DataRecord::body.width)));
}

std::string window_read(const RecordTable& formats, int head, const SummaryFormat& format) {
    const int stored_width = formats[head].number(summary_head::window_width);
    // Falls back to 5 columns and goes no further than one record body, since a window is stored
    // in a single record.
    const int width =
        stored_width < 1 ? usual_window_width : std::min(stored_width, DataRecord::body.width);
    const std::string_view window =
        formats.entity_record(head, matrix_window::code).text(DataRecord::body);
    // Padding restores the trailing blanks that summary_pattern_store cuts off: a window of three
    // letters and two blanks is stored as three letters with width 5.
    return padded(is_blank(window) ? key_run(format.selection) : window, width);
}

}  // namespace

SummaryFormat summary_format_load(const RecordTable& formats, int head) {
    SummaryFormat format;
    switches_read(format, formats[head]);
    const std::array kinds = kinds_of(formats, head);
    const DataRecord& first = formats.entity_record(head, summary_field::first_code);
    format.listed = field_read(first, kinds[0]);
    format.listed.department = trimmed_right(first.text(summary_field::department));
    format.order = field_read(formats.entity_record(head, summary_field::second_code), kinds[1]);
    format.selection = field_read(formats.entity_record(head, summary_field::third_code), kinds[2]);
    format.sequence = trimmed(first.text(summary_field::sequence));
    format.timetable_format =
        formats.entity_record(head, summary_timetable::code).number(summary_timetable::format);
    format.pattern =
        format.is_matrix ? window_read(formats, head, format) : layout_read(formats, head, format);
    return format;
}

void summary_pattern_store(RecordTable& formats, int head, std::string_view pattern) {
    const bool is_matrix = is_yes(formats[head], summary_head::matrix);
    const std::string_view code = is_matrix ? matrix_window::code : summary_layout::code;
    std::vector<DataRecord> records = formats.entity_read(head);
    // Removes the records of the pattern in use only, so a matrix format keeps its list layout and
    // gets it back when it is switched to a list.
    std::erase_if(records, [&](const DataRecord& record) { return record.is(code); });
    // The width is taken before the pattern is trimmed; afterwards the trailing blanks of the
    // window would be lost.
    if (is_matrix)
        records.front().set_number_blanked(summary_head::window_width, length_of(pattern));

    // Searched after the erasing and before the inserting, both of which invalidate iterators. A
    // window goes in front of the first layout record, or at the end when there is none.
    auto place = is_matrix
                     ? std::ranges::find_if(
                           records, [](const auto& one) { return one.is(summary_layout::code); })
                     : records.end();
    pattern = trimmed_right(pattern);
    // Each record takes one body width of the pattern, and moving one past the inserted record
    // keeps the pieces in order. A blank pattern inserts nothing, so the next load uses the
    // default.
    for (int at = 0; at < length_of(pattern); at += DataRecord::body.width)
        place =
            records.insert(place, DataRecord(code).set(DataRecord::body, pattern.substr(at))) + 1;
    formats.entity_write(head, records);
}

void summary_kinds_settle(RecordTable& formats, int head) {
    // The kinds are worked out before the first write, so the loop cannot feed its own changes
    // back into the choice. If field 1 was changed to subject while field 2 is subject too, field
    // 2 becomes class and field 3 teacher.
    const std::array kinds = kinds_of(formats, head);
    for (std::size_t index = 0; index < kinds.size(); ++index)
        if (const int record = formats.entity_record_find(head, field_codes[index]);
            record != records::no_record)
            formats.field_write(record, summary_field::kind, letter_of(kinds[index]));
}

std::vector<DataRecord> summary_formats_default_create(const RecordTable& data) {
    // The menu prints the class summary with the second format, so that one lists the classes.
    constexpr std::array<ElementKind, 3> by_teacher{ElementKind::teacher, ElementKind::subject,
                                                    ElementKind::school_class};
    constexpr std::array<ElementKind, 3> by_class{ElementKind::school_class, ElementKind::subject,
                                                  ElementKind::teacher};
    std::vector<DataRecord> records;
    // The header is copied from the given data, which must hold at least that many records.
    for (int position = 0; position < summary_format_header_count; ++position)
        records.emplace_back(data[position].line());
    // Adds four records for each format, the head and its three fields, in the order in which they
    // will stand in the file.
    for (int number = 1; number <= default_format_count; ++number) {
        records.emplace_back(summary_head::code)
            .set(summary_head::number, decimal_format(number, 2));
        const std::array<ElementKind, 3>& kinds = number == 2 ? by_class : by_teacher;
        for (std::size_t index = 0; index < std::size(field_codes); ++index)
            records.emplace_back(field_codes[index])
                .set(summary_field::kind, letter_of(kinds[index]))
                .set(summary_field::from, "#1")
                .set(summary_field::to, "#999");
    }
    return records;
}

}  // namespace kadro::allocation
