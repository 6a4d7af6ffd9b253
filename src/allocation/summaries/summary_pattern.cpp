/*
 * Turns a pattern into printed text. pattern_fields cuts it into runs of one letter, and
 * pattern_fill writes the text of each field over its run in a copy of the pattern, so that the
 * characters between the fields remain. pattern_sums_fill starts from blanks instead and fills in
 * periods and value alone. Amounts are first formatted with ample room and trimmed, then
 * number_fit brings them to the width of their field.
 */
#include "allocation/summaries/summary_pattern.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/loads/load_displays.h"
#include "allocation/printing/printed_week.h"
#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"
#include "records/requests/request_printout.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace letter = pattern_letter;

// K, L and F go to ElementKind as they are. A letter added here needs its own case in field_text,
// or it is taken for an element kind too.
constexpr std::string_view field_letters = "KLFSWUAX+";
constexpr std::string_view bracketed_letters = "SWU";
constexpr int widest_amount = 11;

/// At the right of its field. Decimals give way to the whole digits; when even those find no
/// room, stars say so.
std::string number_fit(std::string number, int width) {
    // Digits are cut, not rounded: 12.75 becomes 12.7 in four columns, a blank and 12 in three,
    // and a single star in one.
    while (length_of(number) > width && number.find('.') != std::string::npos)
        number.pop_back();
    if (number.ends_with('.'))
        number.pop_back();
    if (length_of(number) > width)
        return std::string(width, '*');
    return std::string(width - number.size(), ' ') + number;
}

std::string element_text(const Summary& summary, const SummaryEntry& entry, ElementKind kind,
                         int width) {
    std::string text(summary.key_of(entry, kind));
    // A field no wider than a key shows the key alone. A wider one adds the former class when
    // classes are regrouped, or else looks up the name.
    if (width > key_width && kind == ElementKind::school_class && summary.classes_regrouped())
        text = std::string(trimmed(text)) + ' ' +
               std::string(summary.data()[entry.class_line].text(former_class));
    else if (width > key_width && !is_blank(text))
        text = name_or_key(summary.data(), kind, text);
    return printed_key(summary.workspace(), text);
}

std::string lesson_number(const Summary& summary, const SummaryEntry& entry) {
    const RecordTable& data = summary.data();
    // The empty text for a lesson of one line becomes blanks in number_fit.
    if (!summary.format().numbers_all_lessons && lesson_line_count(data, entry.lesson) <= 1)
        return {};
    return std::string(trimmed(data[entry.lesson].text(lesson_head::number)));
}

std::string pupils_text(const Summary& summary, const SummaryEntry& entry) {
    int pupils = line_values(summary.data(), entry.line).number(lesson_line_values::pupils);
    // The class size stands in when the line has no number of its own: 12 girls and 15 boys give
    // 27. If that is 0 too, the field stays blank.
    if (pupils == 0) {
        const DataRecord& sizes =
            element_record(summary.data(), ElementKind::school_class,
                           summary.key_of(entry, ElementKind::school_class), class_pupils::code);
        pupils = sizes.number(class_pupils::girls) + sizes.number(class_pupils::boys);
    }
    return pupils == 0 ? "" : std::to_string(pupils);
}

// The mark of the line goes before that of the lesson.
char statistic_symbol(const RecordTable& data, const SummaryEntry& entry) {
    const char own = line_values(data, entry.line).character(lesson_line_values::statistic);
    return own != ' ' ? own : data[entry.lesson].character(lesson_head::statistic);
}

std::string field_text(const Summary& summary, const SummaryEntry& entry,
                       const PatternField& field) {
    switch (field.letter) {
    case letter::periods: return number_fit(periods_text(entry.load.hours), field.width);
    case letter::value: return number_fit(value_text(summary, entry.load.weighted), field.width);
    case letter::lesson: return number_fit(lesson_number(summary, entry), field.width);
    case letter::pupils: return number_fit(pupils_text(summary, entry), field.width);
    case letter::text: return std::string(printed_text_of(summary.data(), entry.lesson));
    case letter::statistic: return {statistic_symbol(summary.data(), entry)};
    default: return element_text(summary, entry, ElementKind{field.letter}, field.width);
    }
}

// Columns count from 1. In a field of five columns from column 2, the text 2.00 has one blank
// before it, so the opening goes to 1 + 1 = 2, right before the digits, and the closing to 7. A
// blank field, one at the left edge or one with a direct neighbour in the pattern gets no
// parentheses.
void brackets_put(std::string& line, std::string_view pattern, const PatternField& field) {
    const std::string_view text = columns_of(line, field.column, field.width);
    const int before = field.column - 1;
    const int after = field.last_column() + 1;
    if (is_blank(text) || before < 1 || !is_blank(columns_of(pattern, before, 1)) ||
        !is_blank(columns_of(pattern, after, 1)))
        return;
    const int opening = before + static_cast<int>(text.find_first_not_of(' '));
    // The closing of a field that ends the line lies one column beyond it, so the line is
    // lengthened first.
    line = padded(line, std::max(length_of(line), after));
    text_place(line, opening, "(");
    text_place(line, after, ")");
}

}  // namespace

std::vector<PatternField> pattern_fields(std::string_view pattern) {
    std::vector<PatternField> fields;
    for (std::size_t at = 0; (at = pattern.find_first_of(field_letters, at)) < pattern.size();) {
        // For a run that reaches the end the search gives npos, which min turns into the pattern's
        // size. SSS WWWW yields column 1 with width 3 and column 5 with width 4.
        const std::size_t end =
            std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
        fields.push_back({pattern[at], static_cast<int>(at) + 1, static_cast<int>(end - at)});
        at = end;
    }
    return fields;
}

// Of several fields with the same letter, the leftmost is returned.
std::optional<PatternField> pattern_field_find(std::string_view pattern, char letter) {
    for (const PatternField& field : pattern_fields(pattern))
        if (field.letter == letter)
            return field;
    return std::nullopt;
}

std::string bars_drawn(std::string_view pattern) {
    std::string drawn(pattern);
    // One character replaces one, so the columns of the fields still hold in the drawn line.
    for (const char bar : "|¦"_cp)
        std::ranges::replace(drawn, bar, "│"_cp.front());
    return drawn;
}

std::string pattern_fill(const Summary& summary, const SummaryEntry& entry, bool bracketed) {
    const std::string& pattern = summary.format().pattern;
    std::string line = bars_drawn(pattern);
    for (const PatternField& field : pattern_fields(pattern)) {
        text_place(line, field.column, padded(field_text(summary, entry, field), field.width));
        // Must follow the placing of the text, because brackets_put reads it back from the line.
        if (bracketed && bracketed_letters.find(field.letter) != std::string_view::npos)
            brackets_put(line, pattern, field);
    }
    return line;
}

std::string pattern_sums_fill(const Summary& summary, std::string_view pattern,
                              const SummarySum& sum) {
    // As wide as the pattern, so a sum stands below its column: UUU SSSSS with 12 periods gives
    // four blanks and 12.00.
    std::string line(pattern.size(), ' ');
    for (const PatternField& field : pattern_fields(pattern)) {
        if (field.letter == letter::periods)
            text_place(line, field.column, number_fit(periods_text(sum.periods), field.width));
        else if (field.letter == letter::value)
            text_place(line, field.column, number_fit(value_text(summary, sum.value), field.width));
    }
    return line;
}

std::string periods_text(Load periods) {
    return std::string(trimmed(load_text(periods, widest_amount)));
}

std::string value_text(const Summary& summary, Load value) {
    return std::string(trimmed(load_text(value, widest_amount, summary.loads().annual())));
}

}  // namespace kadro::allocation
