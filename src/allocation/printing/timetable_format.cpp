#include "allocation/printing/timetable_format.h"

#include "data_format/code_page.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "data_format/week_days.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

constexpr int most_cell_lines = 10;
constexpr int unlimited_per_page = 99;
constexpr char marked_days_style = '2';

bool is_yes(const DataRecord& record, Field field) {
    return record.character(field) == '1';
}

char fill_of(char code) {
    constexpr std::string_view shades = "░▒▓"_cp;
    if (code >= '1' && code <= '3')
        return shades[code - '1'];
    return code == '0' ? ' ' : code;
}

void head_read(TimetableFormat& format, const DataRecord& head) {
    format.kind = static_cast<ElementKind>(head.character(format_head::element_kind));
    if (format.kind == ElementKind::lesson_group)
        format.kind = ElementKind::zone;
    format.per_page = head.number(format_head::timetables_per_page);
    if (format.per_page == 0 && head.character(format_head::timetables_per_page) == ' ')
        format.per_page = unlimited_per_page;
    format.fill = fill_of(head.character(format_head::gap_shading));
    if (!head.is_blank(format_head::left_margin))
        format.left_margin = head.number(format_head::left_margin);
    format.shows_subject_groups = is_yes(head, format_head::subject_group);
}

void cell_read(TimetableFormat& format, const DataRecord& cell) {
    format.cell_width = std::max(cell.number(format_cell::columns), 1);
    format.cell_lines = std::clamp(cell.number(format_cell::lines), 1, most_cell_lines);
    format.has_dividers = is_yes(cell, format_cell::heading_per_timetable);
    format.numbers_periods = is_yes(cell, format_cell::period_label);
}

/// The file holds the periods as the school numbers them, from its first period number on.
void range_read(TimetableFormat& format, const DataRecord& range, int first_period_number) {
    const auto day = [&](Field field) { return std::clamp(range.number(field), 1, max_week_days); };
    const auto period = [&](Field field) {
        return std::clamp(range.number(field) - first_period_number + 1, 1, max_day_periods);
    };
    format.first = {day(format_range::first_day), period(format_range::first_period)};
    format.last = {day(format_range::last_day), period(format_range::last_period)};
    format.first_daily_period = period(format_range::first_daily_period);
    format.last_daily_period = period(format_range::last_daily_period);
}

void options_read(TimetableFormat& format, const DataRecord& options) {
    format.line_width = options.number(format_options::line_length);
    format.has_legend = is_yes(options, format_options::coupling_footnotes);
    format.shows_supervisions = is_yes(options, format_options::supervisions);
    format.box_characters = options.character(format_options::graphics) > '0';
    format.marks_days = options.character(format_options::graphics) == marked_days_style;
}

std::vector<CellField> fields_read(FormatRecords records) {
    std::vector<CellField> fields = cell_fields_of(records);
    std::erase_if(fields, [](const CellField& field) { return field.of_double_period; });
    for (CellField& field : fields) {
        field.item = char_upper(field.item);
        for (int* value : {&field.number, &field.width, &field.line, &field.column})
            *value = std::max(*value, 1);
    }
    return fields;
}

}  // namespace

int TimetableFormat::label_width() const {
    constexpr int day_width = 2;
    switch (type) {
    case FormatType::line_per_period:
        return numbers_periods ? day_width : period_times::start.width;
    case FormatType::line_per_day: return day_width;
    case FormatType::summary_line_per_period:
        return numbers_periods ? key_width : day_width + period_times::start.width;
    default: return key_width;
    }
}

TimetableFormat timetable_format_read(std::span<const DataRecord> file, FormatRecords records,
                                      int first_period_number) {
    TimetableFormat format;
    format.type = format_type(records);
    format.number = decimal_format(format_number(records), format_head::number.width);
    format.name = trimmed(format_record(records, format_name::code).text(format_name::name));
    format.sequence =
        trimmed(format_record(records, format_control::code).text(format_control::sequence_name));
    head_read(format, format_record(records, format_head::code));
    cell_read(format, format_record(records, format_cell::code));
    range_read(format, format_record(records, format_range::code), first_period_number);
    options_read(format, format_record(records, format_options::code));
    format.fields = fields_read(records);
    for (int period = 1; period <= max_day_periods; ++period)
        format.period_times.push_back(period_times_of(file, period));
    return format;
}

}  // namespace kadro::allocation
