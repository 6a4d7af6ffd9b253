// One line of a printout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kadro {

inline constexpr int usual_line_width = 80;
inline constexpr int max_print_width = 400;

/// The first character of a line says how the paper moves before the rest is printed.
namespace carriage {
inline constexpr char next_line = ' ';
inline constexpr char skip_one = '0';  ///< one empty line first
inline constexpr char skip_two = '-';
inline constexpr char overprint = '+';
inline constexpr char new_page = '1';
}  // namespace carriage

/// How characters with an attribute stand out.
enum class Emphasis { none, highlight, colour };

enum class LineKind {
    plain,     ///< attributes follow the emphasis chosen at the start of the print
    band,      ///< a heading: on the graphic printer large, and centred between its verticals
    changes,   ///< attributes highlight
    coloured,  ///< attributes are colours
};

/// Where the graphic printer returns to the exact column, since its letters differ in width.
enum class Placement { whole_runs, words, characters, sections };

struct PrintLine {
    /// The carriage control and then the columns, from 1; ends early at a NUL or '$'.
    std::string text = " ";
    /// Parallel to `text`, and may be shorter: 0 or blank is normal; 1 to 7, or the colour
    /// character of an element, stands out.
    std::string attributes;
    LineKind kind = LineKind::plain;
    Placement placement = Placement::words;
    std::vector<int> sections;  ///< the columns of `Placement::sections`
    bool double_rule = false;   ///< a rule that a double frame draws double

    char carriage() const { return text.empty() ? carriage::next_line : text.front(); }
    PrintLine& carriage_set(char control);

    /// Writes from a column on, lengthening the line as far as needed.
    PrintLine& put(int column, std::string_view characters, char attribute = 0);

    /// What is printed within a width: no carriage control, no trailing blanks.
    std::string_view printed(int width = max_print_width) const;
    char attribute_at(int column) const;  ///< 0 for normal
};

/// The line feeds that a carriage control other than `new_page` asks for.
int line_feeds_of(char control);

}  // namespace kadro
