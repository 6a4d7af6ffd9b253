// The order of a data file: each kind in one region, and no first continuation without its head.
#pragma once

#include "data_format/data_record.h"

#include <string>
#include <string_view>

namespace kadro::records {

/// Is shown the records in file order.
class RecordOrder {
public:
    /// The diagnostic for a record that is out of place; empty when it is where it belongs.
    std::string_view record_order_check(const DataRecord& record);

private:
    std::string regions_seen_;  ///< Their letters; the last is the current one.
};

}  // namespace kadro::records
