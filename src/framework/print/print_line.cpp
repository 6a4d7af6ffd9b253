/*
 * Builds and reads a print line whose text has the carriage control at index 0, so that a column
 * number is also the index of its character, in the text as in the attributes.
 */
#include "framework/print/print_line.h"

#include <algorithm>

#include "data_format/text.h"

namespace kadro {

PrintLine& PrintLine::carriage_set(char control) {
    text.replace(0, 1, 1, control);
    return *this;
}

PrintLine& PrintLine::put(int column, std::string_view characters, char attribute) {
    if (column < 1 || column > max_print_width)
        return *this;
    // Cuts at column 400: from column 399 on, two characters are kept.
    characters = characters.substr(0, max_print_width - column + 1);
    const std::size_t end = column + characters.size();
    text.resize(std::max(text.size(), end), ' ');
    text.replace(column, characters.size(), characters);
    // Without an attribute the old ones stay, even under characters that are overwritten.
    if (attribute != 0) {
        attributes.resize(std::max(attributes.size(), end), 0);
        attributes.replace(column, characters.size(), characters.size(), attribute);
    }
    return *this;
}

std::string_view PrintLine::printed(int width) const {
    constexpr std::string_view erase_to_line_end = "\x1B[K";
    const std::string_view columns = columns_of(text, 2, width);
    // The nearer of the two end marks counts. A mark that is not found gives the largest position,
    // so without either the whole text remains.
    return trimmed_right(
        columns.substr(0, std::min(columns.find('$'), columns.find(erase_to_line_end))));
}

char PrintLine::attribute_at(int column) const {
    const char attribute = column < length_of(attributes) ? attributes[column] : '\0';
    return attribute == ' ' ? '\0' : attribute;
}

int line_feeds_of(char control) {
    switch (control) {
    case carriage::overprint: return 0;
    case carriage::skip_one: return 2;
    case carriage::skip_two: return 3;
    default: return 1;
    }
}

}  // namespace kadro
