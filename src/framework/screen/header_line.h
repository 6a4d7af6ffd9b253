// The header line, which shows as the window's title, and the names at the foot of the screen.
#pragma once

#include "data_format/data_record.h"

#include <span>
#include <string>

namespace kadro {

class Console;

struct ScreenHeading {
    std::string school;     ///< In the header, behind the version text.
    std::string footer;     ///< In the middle of the last row; may be empty.
    std::string file_name;  ///< At the right of the last row.
};

/// The names that a data file's header records hold.
ScreenHeading header_school_name_get(std::span<const DataRecord> header, char program_letter);

/// Writes the header line alone: version text, school, the message of that number, and the date.
void header_title_set(Console& console, int title, const std::string& school);

/// Clears the screen, and writes the header line and the last row.
void screen_heading_show(Console& console, int title, const ScreenHeading& heading);

}  // namespace kadro
