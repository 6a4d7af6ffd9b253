// How long the printed lines of a format become, and whether the page has room for them.
#pragma once

#include <span>

#include "data_format/data_record.h"

namespace kadro::records {

class Workspace;

struct FormatWidth {
    int line_length = 0;
    int with_margin = 0;
    /// What is wrong with the format, or 0. It never refuses a value.
    int message = 0;
};

/// The characters that a printed line may have.
int print_line_width(const Workspace& workspace);

/// `format` is the format's records from its F0 on.
FormatWidth print_format_width_check(const Workspace& workspace,
                                     std::span<const DataRecord> format);

}  // namespace kadro::records
