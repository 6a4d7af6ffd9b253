// The print formats of the school, as main menu II reads them.
#pragma once

#include "data_format/print_format.h"

#include <optional>

namespace kadro::timetable_screens {

class Workbench;

class FormatFile {
public:
    FormatFile() = default;
    FormatFile(const FormatFile&) = delete;

    /// A file that cannot be read is reported, and has no formats.
    void print_format_file_load(Workbench& workbench);

    std::span<const DataRecord> records() const { return records_; }
    const std::vector<FormatRecords>& formats() const { return formats_; }

    /// The place of the first format with that list number.
    std::optional<std::size_t> print_format_find(std::string_view list_number) const;
    /// From one list number to another in the order of the file. Only the first when the other
    /// names no later one, and none when the first is wrong.
    std::span<const FormatRecords> range(std::string_view first, std::string_view last) const;

private:
    std::vector<DataRecord> records_;
    std::vector<FormatRecords> formats_;  ///< views of `records_`
};

}  // namespace kadro::timetable_screens
