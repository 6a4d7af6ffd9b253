// What the allocation module takes from a timetable print format, with every number made safe.
#pragma once

#include "allocation/timetables/element_grid.h"
#include "data_format/print_format.h"

#include <optional>

namespace kadro::allocation {

struct TimetableFormat {
    std::string number;  ///< the list number, two digits
    std::string name;
    FormatType type = FormatType::line_per_period;
    ElementKind kind = ElementKind::school_class;
    int per_page = 0;
    std::optional<int> left_margin;
    int line_width = 0;  ///< 0 for that of the printer.
    std::string sequence;

    int cell_width = 1;
    int cell_lines = 1;
    char fill = ' ';  ///< Of the cells without a lesson.
    /// Lines, columns and numbers count from 1.
    std::vector<CellField> fields;

    WeekTime first;
    WeekTime last;
    int first_daily_period = 1;
    int last_daily_period = 1;
    /// The record with the times of each period, from period 1 on.
    std::vector<DataRecord> period_times;

    bool shows_subject_groups = false;
    bool has_dividers = false;
    bool numbers_periods = false;
    bool has_legend = false;
    bool shows_supervisions = false;
    bool box_characters = false;
    bool marks_days = false;

    /// Otherwise one table holds all elements.
    bool has_table_per_element() const {
        return type == FormatType::line_per_period || type == FormatType::line_per_day;
    }
    /// Whether this module can lay it out.
    bool is_printable() const {
        return has_table_per_element() || type == FormatType::summary_line_per_element ||
               type == FormatType::summary_line_per_period;
    }
    int label_width() const;
};

/// `file` is the whole of DRUCK.KZO; `first_period_number` is the school's, by which it numbers
/// the periods of a format's range.
TimetableFormat timetable_format_read(std::span<const DataRecord> file, FormatRecords format,
                                      int first_period_number);

}  // namespace kadro::allocation
