// How much room the data file has left, in the kilobytes in which the user is told.
#pragma once

#include <limits>

namespace kadro {
class Console;
}

namespace kadro::records {

class RecordTable;

int memory_free_compute(const RecordTable& data);

class MemoryWatch {
public:
    /// Warns when little is left, and again whenever it has become less.
    void memory_low_warn(Console& console, const RecordTable& data);

private:
    int last_shown_ = std::numeric_limits<int>::max();
};

}  // namespace kadro::records
