// Records written the way a test reads best: as the text of their lines.
#pragma once

#include "data_format/data_record.h"

#include <initializer_list>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace kadro {

/// One record for each UTF-8 line, padded with blanks.
std::vector<DataRecord> records_of(std::initializer_list<std::string_view> lines);

/// Lets a failed expectation show a record as its text.
std::ostream& operator<<(std::ostream& out, const DataRecord& record);

}  // namespace kadro
