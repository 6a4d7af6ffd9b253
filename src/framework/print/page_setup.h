// The settings of the graphic printer, which the data file keeps in records D2, D8 and D9.
#pragma once

#include <string>

#include "data_format/data_record.h"
#include "platform/printers.h"

namespace kadro {

struct PageSetup {
    bool graphic_path = false;  ///< prints go to the graphic printer, not the way of control codes
    PageOptions options;
    bool landscape = false;
    int font_height = 0;  ///< in dots; 0 until the printer has been set up
    int font_size = 0;    ///< in tenths of a point
    std::string font_face;
    char character_set = ' ';

    bool operator==(const PageSetup&) const = default;
};

struct PageSetupRecords {
    DataRecord page;    ///< D2
    DataRecord font;    ///< D8
    DataRecord layout;  ///< D9
};

PageSetup page_setup_read(const PageSetupRecords& records);
/// Leaves the other columns of the records as they are.
void page_setup_write(const PageSetup& setup, PageSetupRecords& records);

/// The pitch that a stored character stands for.
int pitch_of(char letter);

}  // namespace kadro
