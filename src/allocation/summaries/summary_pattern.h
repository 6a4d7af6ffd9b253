// A layout line or a matrix window, in which each run of one letter is a field.
#pragma once

#include "allocation/summaries/summary.h"

namespace kadro::allocation {

/// The letters of a pattern, besides those of classes, teachers and subjects.
namespace pattern_letter {
inline constexpr char periods = 'S';
inline constexpr char value = 'W';
inline constexpr char lesson = 'U';
inline constexpr char pupils = 'A';
inline constexpr char text = 'X';
inline constexpr char statistic = '+';
}  // namespace pattern_letter

struct PatternField {
    char letter = ' ';
    int column = 1;
    int width = 1;

    int last_column() const { return column + width - 1; }
};

/// From left to right.
std::vector<PatternField> pattern_fields(std::string_view pattern);
std::optional<PatternField> pattern_field_find(std::string_view pattern, char letter);

/// With the frame character in the place of every vertical bar.
std::string bars_drawn(std::string_view pattern);

/// The format's pattern, filled from an entry. With `bracketed`, periods, value and lesson number
/// stand in parentheses where the pattern has room for them.
std::string pattern_fill(const Summary& summary, const SummaryEntry& entry, bool bracketed = false);

/// Only the periods and the value of a pattern, filled from a sum.
std::string pattern_sums_fill(const Summary& summary, std::string_view pattern,
                              const SummarySum& sum);

/// Periods have two decimals; values too, or in annual mode one.
std::string periods_text(Load periods);
std::string value_text(const Summary& summary, Load value);

}  // namespace kadro::allocation
