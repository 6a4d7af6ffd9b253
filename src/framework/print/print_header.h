// The two lines at the top of a printed page.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/print/print_line.h"

namespace kadro {

inline constexpr int print_title_width = 16;
/// At the end of a header's first line.
inline constexpr int page_number_width = 3;

/// What a header says. Blank parts take no room.
struct HeaderParts {
    std::string version;  ///< in the timetable module with its request counter behind it
    std::array<std::string, 2> header;
    std::string title;
    std::array<std::string, 2> school;
    std::string date;
    std::string time;
};

struct PrintHeader {
    PrintLine first;  ///< its last three columns are left for the page number
    PrintLine second;

    /// The first line with a carriage control, and with a page number unless that is left out.
    PrintLine first_line(char control, std::optional<int> page = std::nullopt) const;
    int page_number_column() const;
};

/// A width below 73 counts as 80 and one above 130 as 130.
PrintHeader header_line_build(const HeaderParts& parts, int width);

}  // namespace kadro
