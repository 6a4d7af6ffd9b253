/*
 * Works out how many characters a printed line of a format takes and picks a message where the
 * type or the length does not fit. print_format_width_check reads the type, lets line_length add
 * up label columns and cells from the format's records, adds the left margin and compares the sum
 * with the width in the week settings. No result is kept here, so a changed record or week shows
 * at the next call.
 */
#include "records/formats/line_width.h"

#include <algorithm>

#include "records/formats/messages.h"
#include "records/formats/print_format.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int usual_print_width = 80;
constexpr int label_columns = 7;
constexpr int full_name_columns = 13;

// Both ends count: days 1 to 5 give 5. A reversed range such as 5 to 3 would give -1 and is held
// at 0, so that it cannot shorten the line.
int count_between(const DataRecord& range, Field first, Field last) {
    return std::max(range.number(last) - range.number(first) + 1, 0);
}

/// The periods of the week that exist and lie within both ranges of the format.
int week_periods_printed(const Workspace& workspace, const DataRecord& range) {
    using Time = std::pair<int, int>;
    // Pairs compare the day first and the period second. From day 1 period 3 until day 5 period 2
    // therefore takes in day 2 period 1.
    const Time from{range.number(format_range::first_day),
                    range.number(format_range::first_period)};
    const Time until{range.number(format_range::last_day), range.number(format_range::last_period)};

    const WeekGrid& week = workspace.week_grid();
    int count = 0;
    for (int day = 1; day <= week.days; ++day) {
        for (int period = 1; period <= week.periods; ++period) {
            // The format's ranges hold periods as the user numbers them, while the grid counts
            // from 1, so the number is converted before comparing.
            const int shown = workspace.settings().period_shown(period);
            count += week.part(day, period) != DayPart::none && from <= Time{day, shown} &&
                     Time{day, shown} <= until &&
                     shown >= range.number(format_range::first_daily_period) &&
                     shown <= range.number(format_range::last_daily_period);
        }
    }
    return count;
}

int line_length(const Workspace& workspace, std::span<const DataRecord> format) {
    const DataRecord range = format_record(format, format_range::code);
    // One column comes on top of the cell's own. A cell of 5 columns over days 1 to 5 gives 7 + 6
    // * 5 = 37.
    const int cell = format_record(format, format_cell::code).number(format_cell::columns) + 1;
    switch (format_type(format)) {
    case FormatType::line_per_period:
        return label_columns +
               cell * count_between(range, format_range::first_day, format_range::last_day);
    case FormatType::line_per_day:
        return label_columns + cell * count_between(range, format_range::first_daily_period,
                                                    format_range::last_daily_period);
    case FormatType::summary_line_per_element: {
        const bool full_names =
            !workspace.in_allocation() &&
            format_record(format, format_options::code).number(format_options::full_names) == 1;
        return label_columns + cell * week_periods_printed(workspace, range) +
               (full_names ? full_name_columns : 0);
    }
    default: return print_line_width(workspace);
    }
}

}  // namespace

int print_line_width(const Workspace& workspace) {
    const int width =
        workspace.data()[week_settings::position].number(week_settings::print_line_width);
    return width > 0 ? width : usual_print_width;
}

FormatWidth print_format_width_check(const Workspace& workspace,
                                     std::span<const DataRecord> format) {
    const FormatType type = format_type(format);
    FormatWidth width{.line_length = line_length(workspace, format)};
    width.with_margin = width.line_length +
                        format_record(format, format_head::code).number(format_head::left_margin);
    // The type comes first: an invalid one hides a line that is too long. The length is judged
    // just for types that stand before summary_line_per_period in the enumeration.
    if (has_cell(type) && !is_known(type))
        width.message = format_msg::invalid_type;
    else if (type < FormatType::summary_line_per_period &&
             width.with_margin > print_line_width(workspace))
        width.message = format_msg::line_too_long;
    return width;
}

}  // namespace kadro::records
