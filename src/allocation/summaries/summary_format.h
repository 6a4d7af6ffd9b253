// How a lesson summary is printed, as one entity of DRUCK.VZO says.
#pragma once

#include "records/table/record_table.h"

#include <string>

namespace kadro::allocation {

/// Which classes, teachers or subjects take part.
struct SummaryField {
    ElementKind kind = ElementKind::teacher;
    std::string from;
    std::string to;
    bool marked_only = false;
    bool sums = false;
    char statistic = ' ';
    std::string department;
};

struct SummaryFormat {
    std::string number;
    SummaryField listed;     ///< Field 1: each of its elements has a summary.
    SummaryField order;      ///< Field 2: groups and orders the lines.
    SummaryField selection;  ///< Field 3: the kind that is left.

    bool page_per_element = false;
    char lesson_statistic = ' ';
    bool shows_coefficients = false;
    bool checks_periods = false;
    bool checks_qualifications = false;
    bool without_reductions = false;
    bool without_ordinary = false;
    bool sums_only = false;
    bool numbers_all_lessons = false;
    bool lists_couplings = false;

    bool is_matrix = false;
    /// Print lines of a matrix cell; the most also bounds those of a coupling in a list.
    int fewest_lines = 1;
    int most_lines = 1;
    char grid_style = ' ';

    int timetable_format = 0;  ///< 0 for none.
    std::string sequence;
    /// The layout line of a list, or the window of a matrix at its full width.
    std::string pattern;
};

SummaryFormat summary_format_load(const records::RecordTable& formats, int head);

/// Stores the layout line or the matrix window, whichever the format uses.
void summary_pattern_store(records::RecordTable& formats, int head, std::string_view pattern);

/// Makes the kinds of fields 2 and 3 those that field 1 leaves for them.
void summary_kinds_settle(records::RecordTable& formats, int head);

/// The header records of the data file, and nine formats of teachers by subject, but for the
/// second, of classes by subject.
std::vector<DataRecord> summary_formats_default_create(const records::RecordTable& data);

}  // namespace kadro::allocation
