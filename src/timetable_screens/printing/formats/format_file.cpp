/*
 * Loads the print formats and finds them by list number, singly or as a range in file order. The
 * formats are views of the records, so a load has to renew both.
 */
#include "timetable_screens/printing/formats/format_file.h"

#include "data_format/text.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {

void FormatFile::print_format_file_load(Workbench& workbench) {
    records_ = workbench.data_file()
                   .record_store_read(print_format_file_name, {.columns = print_format_columns})
                   .value_or(std::vector<DataRecord>{});
    formats_ = formats_of(records_);
}

std::optional<std::size_t> FormatFile::print_format_find(std::string_view list_number) const {
    // Blank text finds no format, whatever number it would parse to.
    const auto found = std::ranges::find(formats_, decimal_parse(list_number), format_number);
    if (is_blank(list_number) || found == formats_.end())
        return std::nullopt;
    return found - formats_.begin();
}

std::span<const FormatRecords> FormatFile::range(std::string_view first,
                                                 std::string_view last) const {
    const auto from = print_format_find(first);
    if (!from)
        return {};
    // Places 2 and 4 give three formats. Places 4 and 2, or an unknown last number, give place 4
    // alone.
    const std::size_t until = std::max(print_format_find(last).value_or(0), *from);
    return std::span(formats_).subspan(*from, until - *from + 1);
}

}  // namespace kadro::timetable_screens
