// What the time-requests editor remembers from one element to the next.
#pragma once

#include <optional>
#include <vector>

#include "data_format/data_record.h"

namespace kadro::records {

enum class RequestForm { periods, block, day_parts };

struct RequestMemory {
    /// The requests of the element shown last, which F5 copies, as `RequestLines::lessons`.
    std::vector<DataRecord> lines;
    /// Holds the `free_block` of the class or teacher shown last.
    DataRecord block = DataRecord();
    std::optional<RequestForm> last_form;
};

}  // namespace kadro::records
