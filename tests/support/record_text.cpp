/*
 * Converts test lines from UTF-8 into records and back, with quotes round the printed line so that
 * blanks at its end show.
 */
#include "support/record_text.h"

#include "data_format/code_page.h"

#include <ostream>

namespace kadro {

std::vector<DataRecord> records_of(std::initializer_list<std::string_view> lines) {
    std::vector<DataRecord> records;
    for (const std::string_view line : lines)
        records.emplace_back(from_utf8(line));
    return records;
}

std::ostream& operator<<(std::ostream& out, const DataRecord& record) {
    return out << '"' << to_utf8(record.line()) << '"';
}

}  // namespace kadro
