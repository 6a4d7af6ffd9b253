// One timetable print format among the records of DRUCK.KZO, and the formats a school starts with.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/print_formats.h"

namespace kadro::records {

/// The format's record of that code; an empty one when it has none.
DataRecord format_record(std::span<const DataRecord> format, std::string_view code);

FormatType format_type(std::span<const DataRecord> format);
bool is_known(FormatType type);

/// The types from 91 on are lists without a cell of their own.
constexpr bool has_cell(FormatType type) {
    return type < FormatType::room_statistics;
}

/// The record of a period's times, with the times blank.
DataRecord period_times_record(int period);

/// A new file: the 24 period records and nine class timetable formats.
std::vector<DataRecord> print_formats_default_create();

}  // namespace kadro::records
