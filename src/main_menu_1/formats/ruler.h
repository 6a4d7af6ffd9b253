// The line above a timetable, shown as the ruler on which its items are typed: a text as itself, a
// field as '#' and its letter repeated to the field's length.
#pragma once

#include "data_format/data_record.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadro::records {
class RecordTable;
class Workspace;
}  // namespace kadro::records

namespace kadro::main_menu_1 {

inline constexpr int ruler_length = 270;

/// The H1 records among these that lie wholly on the ruler.
std::string menu1_records_to_ruler(std::span<const DataRecord> records);

std::vector<DataRecord> menu1_ruler_records_build(std::string_view ruler);

/// Lets the user edit the first `line_length` positions of a format's ruler. Items that lie beyond
/// the ruler stay as they are.
void menu1_ruler_to_records(records::Workspace& workspace, records::RecordTable& formats,
                            int format, int line_length);

}  // namespace kadro::main_menu_1
