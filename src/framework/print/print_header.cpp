/*
 * Lays out the two header lines of a page as sections standing side by side, each with an upper
 * and a lower text. The parts are first tried in one row with date and time, then with the date
 * alone, and are stacked in two lines when neither fits. What is left of the width is then shared
 * out between the sections, and the page number's place comes last, where it is filled in page by
 * page.
 */
#include "framework/print/print_header.h"

#include <algorithm>
#include <vector>

#include "data_format/text.h"

namespace kadro {
namespace {

constexpr int narrowest = 73;
constexpr int widest = 130;
constexpr int indent = 2;
constexpr int room_wanted_for_time = 16;
constexpr int width_that_shows_time = 84;

/// Two texts, one above the other.
struct Section {
    Section(std::string_view upper_text, std::string_view lower_text = {}, int least_width = 0)
        : upper(trimmed_right(upper_text)), lower(trimmed_right(lower_text)),
          width(std::max({length_of(upper), length_of(lower), least_width})) {}

    std::string upper;
    std::string lower;
    int width;
};

using Sections = std::vector<Section>;

Sections without_blank_ones(Sections sections) {
    // The page number's section has no text yet, but its least width of 3 keeps it from being
    // dropped.
    std::erase_if(sections, [](const Section& section) { return section.width == 0; });
    return sections;
}

/// The columns left over when one blank parts the sections.
int spare_columns(const Sections& sections, int width) {
    // Widths of 10, 20 and 3 on 80 columns leave 80 - 11 - 21 - 4 + 1 = 45, as the last section
    // needs no blank after it. A negative result says how many columns are missing.
    for (const Section& section : sections)
        width -= section.width + 1;
    return width + 1;
}

Sections side_by_side(const HeaderParts& parts, std::string_view date) {
    return without_blank_ones({{parts.version},
                               {parts.header[0], parts.header[1]},
                               {parts.title},
                               {parts.school[0], parts.school[1]},
                               {date},
                               {"", "", page_number_width}});
}

/// For long names: title and date move to the second line, and only then is anything cut.
Sections stacked(const HeaderParts& parts, int width) {
    const bool titled = !is_blank(parts.title);
    Sections sections = without_blank_ones({{parts.version, titled ? parts.title : parts.date},
                                            {parts.header[0], parts.header[1]},
                                            {parts.school[0], parts.school[1]},
                                            {"", titled ? parts.date : "", page_number_width}});
    // The section that is widest at the moment gives up one column at a time, so short texts stay
    // whole. Widths of 40, 25, 10 and 8 on 73 columns lack 13, and all of them come from the 40.
    while (spare_columns(sections, width) < 0)
        --std::ranges::max_element(sections, {}, &Section::width)->width;
    return sections;
}

Sections sections_fit(const HeaderParts& parts, int width) {
    const Sections plain = side_by_side(parts, parts.date);
    const Sections timed = side_by_side(parts, parts.date + "  " + parts.time);
    const int spare = spare_columns(plain, width - indent);
    // Below 84 columns the time is added only if the date alone leaves 16 columns or more; from 84
    // on it is enough that it fits.
    if ((spare >= room_wanted_for_time || width >= width_that_shows_time) &&
        spare_columns(timed, width - indent) >= 0)
        return timed;
    return spare >= 0 ? plain : stacked(parts, width);
}

}  // namespace

PrintLine PrintHeader::first_line(char control, std::optional<int> page) const {
    PrintLine line = first;
    if (page)
        line.put(page_number_column(), decimal_format_blanked(*page, page_number_width));
    return line.carriage_set(control);
}

int PrintHeader::page_number_column() const {
    // The text also holds the carriage control at index 0: a line of 80 columns has length 81, so
    // the number goes to columns 78 to 80.
    return length_of(first.text) - page_number_width;
}

PrintHeader header_line_build(const HeaderParts& parts, int width) {
    width = width < narrowest ? usual_line_width : std::min(width, widest);
    const Sections sections = sections_fit(parts, width);
    int spare = spare_columns(sections, width);
    // Sections in one row were fitted with the indent taken off, so they start at column 3.
    // Stacked ones may have less to spare and then start at column 1 or 2.
    int column = 1 + std::min(spare, indent);
    spare -= column - 1;

    PrintHeader header;
    std::vector<int> columns;
    int gaps_left = static_cast<int>(sections.size()) - 1;
    for (const Section& section : sections) {
        // A '$' in a name would end the line before the page number.
        const auto shown = [&](std::string_view text) {
            return padded(text.substr(0, text.find('$')), section.width);
        };
        header.first.put(column, shown(section.upper));
        header.second.put(column, shown(section.lower));
        columns.push_back(column);
        // Dividing by the gaps still to come hands the remainder to the later ones, so the last
        // section ends at the right edge. In the example of 45 spare columns, 43 remain after the
        // indent: the gaps get 21 and 22, and the sections start at 3, 35 and 78.
        const int extra = gaps_left > 0 ? spare / gaps_left-- : 0;
        spare -= extra;
        column += section.width + 1 + extra;
    }
    header.first.placement = header.second.placement = Placement::sections;
    header.first.sections = header.second.sections = columns;
    return header;
}

}  // namespace kadro
