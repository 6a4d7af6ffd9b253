// Reads the records of DRUCK.KZO as timetable print formats.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data_format/data_record.h"
#include "data_format/print_formats.h"

namespace kadro {

/// The records of one format, from its F0 on.
using FormatRecords = std::span<const DataRecord>;

/// The formats among the records of a file, in its order. One without a name record does not count.
std::vector<FormatRecords> formats_of(std::span<const DataRecord> file);

/// The format's record of that code; an empty one when it has none.
DataRecord format_record(FormatRecords format, std::string_view code);

int format_number(FormatRecords format);
FormatType format_type(FormatRecords format);
bool is_known(FormatType type);

/// The types from 91 on are lists without a cell of their own.
constexpr bool has_cell(FormatType type) {
    return type < FormatType::room_statistics;
}

/// One item inside a period's cell, with its numbers as they are stored.
struct CellField {
    static constexpr int all_classes = 99;

    bool of_double_period = false;
    char item = ' ';
    int number = 0;  ///< which of several
    int width = 0;
    int line = 0;
    int column = 0;
};

/// In file order. A record without an item letter is no field.
std::vector<CellField> cell_fields_of(FormatRecords format);

/// The record with the times of a period of the day, from 1; an empty one when the file has none.
DataRecord period_times_of(std::span<const DataRecord> file, int period);

}  // namespace kadro
