// How printing reaches the header records of the data file that a module holds.
#pragma once

#include "data_format/data_record.h"

namespace kadro {

/// Positions are those of data_format/header_records.h.
class HeaderAccess {
public:
    virtual ~HeaderAccess() = default;

    /// A blank record while no data file is loaded.
    virtual DataRecord header_record(int position) const = 0;
    /// Only called with a record that differs from the one read.
    virtual void header_record_store(int position, const DataRecord& record) = 0;
};

}  // namespace kadro
