/*
 * Turns the records still missing up to `max_record_count` into whole kilobytes and shows a notice
 * once fewer than 41 are left. `MemoryWatch` keeps the figure it last showed, so an equal or
 * higher one stays silent.
 */
#include "records/table/memory_figures.h"

#include "framework/console.h"
#include "records/table/record_table.h"

namespace kadro::records {
namespace {

namespace msg {
constexpr int memory_low = 10156;
}  // namespace msg

constexpr int low_kilobytes = 41;

int kilobytes(int records) {
    return records * DataRecord::file_size / 1024;
}

}  // namespace

int memory_free_compute(const RecordTable& data) {
    return kilobytes(max_record_count - data.count());
}

void MemoryWatch::memory_low_warn(Console& console, const RecordTable& data) {
    const int free = memory_free_compute(data);
    if (free >= low_kilobytes || free >= last_shown_)
        return;
    last_shown_ = free;
    console.message_show(msg::memory_low, BoxKind::notice, {.text = std::to_string(free)});
}

}  // namespace kadro::records
