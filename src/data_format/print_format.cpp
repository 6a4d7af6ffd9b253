/*
 * Cuts a flat list of records into formats at their head records and reads single values out of
 * them. A format is only a view into the caller's records, so those must outlive it. The readers
 * find their record by its code, wherever it stands in the format, and get an empty one when it is
 * absent.
 */
#include "data_format/print_format.h"

#include <algorithm>

#include "data_format/text.h"

namespace kadro {
namespace {

// A new FormatType must be added here too, or is_known rejects it.
constexpr FormatType known_types[] = {
    FormatType::line_per_period,
    FormatType::line_per_day,
    FormatType::week_summary,
    FormatType::summary_line_per_element,
    FormatType::summary_line_per_period,
    FormatType::room_statistics,
    FormatType::free_periods,
    FormatType::export_lines,
    FormatType::subject_timetable,
};

auto has_code(std::string_view code) {
    return [code](const DataRecord& record) { return record.is(code); };
}

// A stored 0 means that the long form is unused: long 0 and short 3 give 3, long 12 and short 3
// give 12.
int long_or_short(const DataRecord& field, Field long_form, Field short_form) {
    return field.number(long_form) != 0 ? field.number(long_form) : field.number(short_form);
}

}  // namespace

std::vector<FormatRecords> formats_of(std::span<const DataRecord> file) {
    std::vector<FormatRecords> formats;
    for (auto head = file.begin(); head != file.end();) {
        // The search starts behind the head, which would otherwise end its own group at once and
        // stall the loop.
        const auto end = std::find_if(head + 1, file.end(),
                                      [](const DataRecord& record) { return record.is_head(); });
        // Records ahead of the first format also form a group, which is dropped here because it
        // does not open with the format's code.
        if (head->is(format_head::code) && std::any_of(head, end, has_code(format_name::code)))
            formats.emplace_back(head, end);
        head = end;
    }
    return formats;
}

// With several records of the same code, the first one counts.
DataRecord format_record(FormatRecords format, std::string_view code) {
    const auto found = std::ranges::find_if(format, has_code(code));
    return found == format.end() ? DataRecord(code) : *found;
}

int format_number(FormatRecords format) {
    return format_record(format, format_head::code).number(format_head::number);
}

FormatType format_type(FormatRecords format) {
    // The cast accepts any stored number, so the result may be none of the named types; is_known
    // tells.
    return FormatType{format_record(format, format_head::code).number(format_head::type)};
}

bool is_known(FormatType type) {
    return std::ranges::count(known_types, type) > 0;
}

std::vector<CellField> cell_fields_of(FormatRecords format) {
    using namespace cell_field;
    std::vector<CellField> fields;
    // Comparing the letter alone admits the single and the double code in one pass, which keeps
    // the file order.
    for (const DataRecord& record : format)
        if (record.letter() == single_code.front() && !record.is_blank(item))
            fields.push_back({.of_double_period = record.is(double_code),
                              .item = record.character(item),
                              .number = long_or_short(record, number, short_number),
                              .width = long_or_short(record, width, short_width),
                              .line = long_or_short(record, line, short_line),
                              .column = record.number(column)});
    return fields;
}

DataRecord period_times_of(std::span<const DataRecord> file, int period) {
    // The check must precede the indexing below. Period 10 reads index 9, 'A', and so looks for
    // "SA".
    if (period < 1 || period > length_of(period_times::period_codes))
        return DataRecord();
    const char code[] = {period_times::letter, period_times::period_codes[period - 1]};
    // The array has no terminating zero, so its length must be given.
    return format_record(file, {code, sizeof code});
}

}  // namespace kadro
