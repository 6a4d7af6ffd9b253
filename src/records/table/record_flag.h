// What the record screens keep in the flag byte of a record while it is in memory.
#pragma once

#include "data_format/data_record.h"

#include <cstdint>

namespace kadro::records {

enum class RecordFlag : std::uint8_t {
    marked = 0x01,    ///< shown as '+' beside the key
    excluded = 0x02,  ///< option I, its own or inherited
    fixed = 0x04,     ///< option X, its own or inherited
    hidden = 0x08,    ///< by the current selection
    dated = 0x10,     ///< a lesson whose first line holds a validity period in its count byte
    selected = 0x20,
};

inline bool has_flag(const DataRecord& record, RecordFlag flag) {
    return (record.flags & static_cast<std::uint8_t>(flag)) != 0;
}

inline void flag_set(DataRecord& record, RecordFlag flag, bool on = true) {
    const auto bit = static_cast<std::uint8_t>(flag);
    record.flags = static_cast<std::uint8_t>(on ? record.flags | bit : record.flags & ~bit);
}

}  // namespace kadro::records
